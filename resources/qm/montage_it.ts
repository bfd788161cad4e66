<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>File</translation>
    </message>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>Seleziona sfondo</translation>
    </message>
    <message>
        <source>IDS_OPEN_TILE</source>
        <translation>Seleziona tessere</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Guida online</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Domande frequenti sul prodotto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contatta l&apos;assistenza clienti</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Le modifiche andranno perse se non le salvi.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Impossibile creare il mosaico: sarebbe troppo grande per la memoria di questo computer. Prova con meno colonne o con tessere più piccole.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>IQBackgroundFrame</name>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>Seleziona sfondo</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>IDS_1_STEP</source>
        <translation>Passo 1: seleziona un&apos;immagine come sfondo.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Impossibile aprire il file. Potrebbe essere danneggiato.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>pixel</translation>
    </message>
</context>
<context>
    <name>IQTilesFrame</name>
    <message>
        <source>Frame</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>IDS_2_STEP</source>
        <translation>Passo 2: seleziona almeno 5 immagini come tessere.</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>IDS_SELECT_TILES</source>
        <translation>Seleziona tessere</translation>
    </message>
    <message>
        <source>IDS_REMOVE_TILE</source>
        <translation>Rimuovi selezionate</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>IQMontageFrame</name>
    <message>
        <source>IDS_FINAL_STEP</source>
        <translation>Ultimo passo: regola le impostazioni e la cornice per creare un mosaico fantastico.</translation>
    </message>
    <message>
        <source>IDS_FRAME</source>
        <translation>Cornici:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>IDS_TILE</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>IDS_INTERLACE</source>
        <translation>Sfalsato</translation>
    </message>
    <message>
        <source>IDS_COLUMN</source>
        <translation>Numero di colonne:</translation>
    </message>
    <message>
        <source>IDS_TILE_SIZE</source>
        <translation>Dimensione tessere:</translation>
    </message>
    <message>
        <source>IDS_MACTH_COLOR</source>
        <translation>Adatta colore</translation>
    </message>
    <message>
        <source>IDS_MONATGE_TIPS</source>
        <translation>Fai clic qui per applicare le impostazioni</translation>
    </message>
    <message>
        <source>IDS_CREATE</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>IDS_STARTOVER</source>
        <translation>Nuovo mosaico</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Le modifiche andranno perse se non le salvi.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Impossibile creare il mosaico: sarebbe troppo grande per la memoria di questo computer. Prova con meno colonne o con tessere più piccole.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;All images(*.jpg *.jpeg *.png *.bmp )</source>
        <translation>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;Tutte le immagini(*.jpg *.jpeg *.png *.bmp )</translation>
    </message>
    <message>
        <source>All images(*.jpg *.jpeg *.png *.bmp )</source>
        <translation>Tutte le immagini(*.jpg *.jpeg *.png *.bmp )</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
</context>
</TS>
