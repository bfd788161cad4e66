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
        <translation>&amp;Seleziona sfondo</translation>
    </message>
    <message>
        <source>IDS_OPEN_TILE</source>
        <translation>Seleziona &amp;tessere</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Salva &amp;con nome...</translation>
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
        <translation>&amp;Dimensioni reali</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>&amp;Adatta alla finestra</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>&amp;Guida online</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>&amp;Domande frequenti sul prodotto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>&amp;Contatta l&apos;assistenza clienti</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Le modifiche andranno perse se non le salvi.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;Non salvare</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Impossibile creare il mosaico: sarebbe troppo grande per la memoria di questo computer. Chiudi altri programmi e riprova, oppure torna indietro e scegli uno sfondo più piccolo.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_FILE_MNEMONIC</source>
        <translation>F</translation>
    </message>
    <message>
        <source>IDS_VIEW_MNEMONIC</source>
        <translation>V</translation>
    </message>
    <message>
        <source>IDS_HELP_MNEMONIC</source>
        <translation>A</translation>
    </message>
    <message>
        <source>IDS_OPEN_PROJECT</source>
        <translation>&amp;Apri progetto...</translation>
    </message>
    <message>
        <source>IDS_OPEN_RECENT</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT</source>
        <translation>Salva &amp;progetto</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_AS</source>
        <translation>Salva progetto con &amp;nome...</translation>
    </message>
    <message>
        <source>IDS_PROJECT_FILTER</source>
        <translation>Progetti Tesselon (*.tesselon)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_PROMPT</source>
        <translation>Il progetto ha modifiche non salvate. Andranno perse se non le salvi.</translation>
    </message>
    <message>
        <source>IDS_SAVE_BOTH_PROMPT</source>
        <translation>Il mosaico e le modifiche al progetto andranno persi se non li salvi.</translation>
    </message>
</context>
<context>
    <name>IQBackgroundFrame</name>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>&amp;Seleziona sfondo</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>Ava&amp;nti</translation>
    </message>
    <message>
        <source>IDS_1_STEP</source>
        <translation>Passo 1: seleziona un&apos;immagine come sfondo.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Impossibile aprire l&apos;immagine.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_VIEW</source>
        <translation>Immagine di sfondo</translation>
    </message>
    <message>
        <source>IDS_ACC_ZOOM</source>
        <translation>Zoom</translation>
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
        <translation>Passo 2: seleziona le immagini delle tessere. Se ne consigliano almeno 5.</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>IDS_SELECT_TILES</source>
        <translation>&amp;Seleziona tessere</translation>
    </message>
    <message>
        <source>IDS_REMOVE_TILE</source>
        <translation>&amp;Rimuovi selezionate</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>Ava&amp;nti</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER</source>
        <translation>Aggiungi &amp;cartella</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER_TIP</source>
        <translation>Aggiunge come tessere le immagini di una cartella e delle sue sottocartelle. Si possono anche trascinare file e cartelle nell&apos;elenco.</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT</source>
        <translation>
            <numerusform>%n tessera</numerusform>
            <numerusform>%n tessere</numerusform>
        </translation>
    </message>
    <message>
        <source>IDS_NO_PICTURES_FOUND</source>
        <translation>Nessuna immagine trovata nella cartella o nelle sue sottocartelle.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_ACC_TILE_LIST</source>
        <translation>Immagini delle tessere</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT_UNUSABLE</source>
        <translation>
            <numerusform>%1, %n inutilizzabile</numerusform>
            <numerusform>%1, %n inutilizzabili</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>IDS_NO_USABLE_TILE</source>
        <translation>
            <numerusform>Impossibile creare il mosaico: l&apos;unica tessera è inutilizzabile.</numerusform>
            <numerusform>Impossibile creare il mosaico: nessuna delle %n tessere è utilizzabile.</numerusform>
        </translation>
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
        <translation>&amp;Cornici:</translation>
    </message>
    <message>
        <source>IDS_FRAME_NONE</source>
        <translation>Nessuna cornice</translation>
    </message>
    <message>
        <source>IDS_FRAME_STAMP</source>
        <translation>Francobollo</translation>
    </message>
    <message>
        <source>IDS_FRAME_TORN</source>
        <translation>Carta strappata</translation>
    </message>
    <message>
        <source>IDS_FRAME_BRUSHED</source>
        <translation>Pennellate</translation>
    </message>
    <message>
        <source>IDS_FRAME_SOFT</source>
        <translation>Bordi sfumati</translation>
    </message>
    <message>
        <source>IDS_FRAME_SCALLOPED</source>
        <translation>Bordo smerlato</translation>
    </message>
    <message>
        <source>IDS_FRAME_SQUARES</source>
        <translation>Quadrati</translation>
    </message>
    <message>
        <source>IDS_FRAME_CLOUD</source>
        <translation>Nuvola</translation>
    </message>
    <message>
        <source>IDS_FRAME_CIRCLE</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_OUTDATED</source>
        <translation>Impostazioni modificate. Fai clic su Genera per applicarle.</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST</source>
        <translation>Salva anc&amp;he l'elenco delle tessere (CSV)</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST_TIP</source>
        <translation>Salva accanto al mosaico un file CSV con lo stesso nome: la foto di ogni cella, con riga, colonna e posizione in pixel.</translation>
    </message>
    <message>
        <source>IDS_LEAVE_PHOTO_OUT</source>
        <translation>&amp;Escludi questa foto</translation>
    </message>
    <message>
        <source>IDS_SHOW_IN_FOLDER</source>
        <translation>Mostra nella &amp;cartella</translation>
    </message>
    <message>
        <source>IDS_TILES_CHANGED</source>
        <translation>Foto escluse. Fai clic su Genera per applicare.</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>IDS_TILE</source>
        <translation>&amp;Griglia</translation>
    </message>
    <message>
        <source>IDS_INTERLACE</source>
        <translation>&amp;Sfalsato</translation>
    </message>
    <message>
        <source>IDS_COLUMN</source>
        <translation>&amp;Numero di colonne:</translation>
    </message>
    <message>
        <source>IDS_TILE_SIZE</source>
        <translation>&amp;Dimensione tessere:</translation>
    </message>
    <message>
        <source>IDS_MACTH_COLOR</source>
        <translation>Ada&amp;tta colore</translation>
    </message>
    <message>
        <source>IDS_MONATGE_TIPS</source>
        <translation>Fai clic su Genera per applicare le impostazioni</translation>
    </message>
    <message>
        <source>IDS_CREATE</source>
        <translation>G&amp;enera</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>Indietr&amp;o</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Sa&amp;lva con nome</translation>
    </message>
    <message>
        <source>IDS_STARTOVER</source>
        <translation>Nuovo &amp;mosaico</translation>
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
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;Non salvare</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Impossibile creare il mosaico: supererebbe i 65.535 pixel di altezza o di larghezza, più di quanto un file immagine possa contenere. Prova con meno colonne o con tessere più piccole.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_MEMORY</source>
        <translation>Impossibile creare il mosaico: sarebbe troppo grande per la memoria di questo computer. Prova con meno colonne o con tessere più piccole.</translation>
    </message>
    <message>
        <source>IDS_TINT_STRENGTH</source>
        <translation>Intensit&amp;à tinta:</translation>
    </message>
    <message>
        <source>IDS_TILE_CHOICE</source>
        <translation>Scelta tessere:</translation>
    </message>
    <message>
        <source>IDS_RANDOM</source>
        <translation>Cas&amp;uale</translation>
    </message>
    <message>
        <source>IDS_BY_COLOR</source>
        <translation>&amp;Per colore</translation>
    </message>
    <message>
        <source>IDS_REPEAT_DISTANCE</source>
        <translation>Distanza &amp;ripetizioni:</translation>
    </message>
    <message>
        <source>IDS_MAX_USES</source>
        <translation>Usi ma&amp;x. per tessera:</translation>
    </message>
    <message>
        <source>IDS_NO_LIMIT</source>
        <translation>Nessun limite</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO</source>
        <translation>A&amp;bbina ogni foto a una cella</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO_TIP</source>
        <translation>Ogni foto compare almeno una volta, ciascuna nella cella in cui si adatta meglio. Servono almeno tante celle quante sono le foto; se sono meno, ogni cella mostra una foto diversa.</translation>
    </message>
    <message>
        <source>IDS_LIVE</source>
        <translation>&amp;In diretta</translation>
    </message>
    <message>
        <source>IDS_LIVE_TIP</source>
        <translation>Mostra il nuovo mosaico appena cambia un’opzione, senza premere Genera: prima un’anteprima rapida, poi il mosaico completo.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_TOO_LARGE_FILE_FIRST</source>
        <translation>Impossibile creare il mosaico: lo sfondo è così alto rispetto alla larghezza che il mosaico supererebbe i 65.535 pixel di altezza, più di quanto un file immagine possa contenere. Torna indietro e scegli uno sfondo con proporzioni meno estreme.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_TILE</source>
        <translation>Impossibile creare il mosaico: non c&apos;è alcuna immagine da usare come tessera. Scegli le immagini delle tessere nella pagina delle tessere.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_BACKGROUND</source>
        <translation>Impossibile creare il mosaico: l&apos;immagine di sfondo non può essere letta. Torna al primo passaggio e scegli un altro sfondo.</translation>
    </message>
    <message>
        <source>IDS_DPI</source>
        <translation>ppi</translation>
    </message>
    <message>
        <source>IDS_DPI_TIP</source>
        <translation>Risoluzione di stampa in punti per pollice; viene salvata nel file immagine</translation>
    </message>
    <message>
        <source>IDS_PRINT_SIZE</source>
        <translation>Stampa: %1 x %2 %3, tessera %4 %3</translation>
    </message>
    <message>
        <source>IDS_SMALL_TILES_WARNING</source>
        <translation>Le tessere verranno stampate più piccole di %1</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PIX</source>
        <translation>Sarà %1 x %2 pixel</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PRINT_SIZE</source>
        <translation>Sarà stampato a %1 x %2 %3, tessera %4 %3</translation>
    </message>
    <message>
        <source>IDS_PLANNED_TIP</source>
        <translation>Ciò che produrranno le impostazioni attuali. Fai clic su Genera per crearlo.</translation>
    </message>
    <message>
        <source>IDS_CM</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>IDS_INCH</source>
        <translation>poll.</translation>
    </message>
    <message>
        <source>IDS_ACC_RESOLUTION</source>
        <translation>Risoluzione di stampa</translation>
    </message>
    <message>
        <source>IDS_ACC_ZOOM</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>IDS_ACC_MOSAIC_VIEW</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_THUMBNAIL</source>
        <translation>Immagine di sfondo</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE</source>
        <translation>Propor&amp;zioni tessere:</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE_TIP</source>
        <translation>Le proporzioni delle tessere. La dimensione delle tessere ne fissa la larghezza; l&apos;altezza segue dalla forma.</translation>
    </message>
    <message>
        <source>IDS_SHAPE_SQUARE</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LANDSCAPE</source>
        <translation>%1 orizzontale</translation>
    </message>
    <message>
        <source>IDS_SHAPE_PORTRAIT</source>
        <translation>%1 verticale</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LIKE_TILES</source>
        <translation>Come le tessere</translation>
    </message>
    <message>
        <source>IDS_SHAPE_RESOLVED_TIP</source>
        <translation>La forma della maggior parte delle tue tessere</translation>
    </message>
    <message>
        <source>IDS_CROP</source>
        <translation>In&amp;quadratura:</translation>
    </message>
    <message>
        <source>IDS_CROP_TIP</source>
        <translation>Quale parte di ogni foto tiene la sua tessera:
Centro: il centro
Dettaglio: la parte con più dettagli e colori
Volti: i volti interi; senza volti, come Dettaglio</translation>
    </message>
    <message>
        <source>IDS_CROP_CENTRE</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>IDS_CROP_DETAIL</source>
        <translation>Dettaglio</translation>
    </message>
    <message>
        <source>IDS_CROP_FACES</source>
        <translation>Volti</translation>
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
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Add Folder of Tiles</source>
        <translation>Aggiungi cartella di tessere</translation>
    </message>
    <message>
        <source>All pictures this program reads (%1)</source>
        <translation>Tutte le immagini che questo programma legge (%1)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>Immagine JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>Immagine BMP (*.bmp)</translation>
    </message>
    <message>
        <source>All images (*.jpg *.jpeg *.png *.bmp)</source>
        <translation>Tutte le immagini (*.jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Zoomable web page, a new folder (*)</source>
        <translation>Pagina web zoomabile, una nuova cartella (*)</translation>
    </message>
    <message>
        <source>mosaic</source>
        <translation>mosaico</translation>
    </message>
    <message>
        <source>%1 mosaic</source>
        <translation>%1 mosaico</translation>
    </message>
</context>
<context>
    <name>ImageFileWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: there is no image to save.</source>
        <translation>Impossibile salvare &quot;%1&quot;: non c&apos;è nessuna immagine da salvare.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file name has no extension naming an image format, such as .jpg, .png or .bmp.</source>
        <translation>Impossibile salvare &quot;%1&quot;: il nome del file non ha un&apos;estensione che indichi un formato di immagine, come .jpg, .png o .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image format &quot;%2&quot; is not supported. Use .jpg, .png or .bmp.</source>
        <translation>Impossibile salvare &quot;%1&quot;: il formato di immagine &quot;%2&quot; non è supportato. Usa .jpg, .png o .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than the JPEG format allows (%4 pixels in each direction). Save it as PNG or BMP instead.</source>
        <translation>Impossibile salvare &quot;%1&quot;: l&apos;immagine misura %2 x %3 pixel, più di quanto consentito dal formato JPEG (%4 pixel in ciascuna direzione). Salvala invece in formato PNG o BMP.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is not enough memory to prepare the image for the %2 format.</source>
        <translation>Impossibile salvare &quot;%1&quot;: memoria insufficiente per preparare l&apos;immagine per il formato %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image could not be encoded in the %2 format.</source>
        <translation>Impossibile salvare &quot;%1&quot;: non è stato possibile codificare l&apos;immagine nel formato %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is no space left on the device.</source>
        <translation>Impossibile salvare &quot;%1&quot;: non c&apos;è più spazio libero sul dispositivo.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file could not be written.</source>
        <translation>Impossibile salvare &quot;%1&quot;: non è stato possibile scrivere il file.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than PNG readers accept (%4 pixels in each direction). Save it as BMP instead.</source>
        <translation>Impossibile salvare &quot;%1&quot;: l’immagine è di %2 x %3 pixel, più di quanto accettino i lettori PNG (%4 pixel in ogni direzione). Salvala invece come BMP.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than a BMP file holds. Save it as PNG instead.</source>
        <translation>Impossibile salvare &quot;%1&quot;: l’immagine è di %2 x %3 pixel, più di quanto possa contenere un file BMP. Salvala invece come PNG.</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot; was cancelled.</source>
        <translation>Il salvataggio di &quot;%1&quot; è stato annullato.</translation>
    </message>
</context>
<context>
    <name>ZoomablePageWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: a file or a folder with other files has that name. Choose a new or an empty folder.</source>
        <translation>Impossibile salvare &quot;%1&quot;: un file o una cartella con altri file ha questo nome. Scegli una cartella nuova o vuota.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>IQWaitingDialog</name>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>IDS_CANCELLING</source>
        <translation>Annullamento…</translation>
    </message>
    <message>
        <source>IDS_PERCENT</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>IDS_PLEASE_WAIT</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>IDS_PROGRESS</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>IDS_WAIT_GENERATING</source>
        <translation>Creo il mosaico…</translation>
    </message>
    <message>
        <source>IDS_WAIT_SAVING</source>
        <translation>Salvataggio…</translation>
    </message>
    <message>
        <source>IDS_WAIT_READING</source>
        <translation>Lettura dell&apos;immagine…</translation>
    </message>
    <message>
        <source>IDS_STOP_QUESTION</source>
        <translation>Un&apos;operazione è ancora in corso. Interromperla e chiudere la finestra?</translation>
    </message>
    <message>
        <source>IDS_STOP_GENERATING_QUESTION</source>
        <translation>Il mosaico è ancora in fase di creazione. Interrompere e chiudere la finestra?</translation>
    </message>
    <message>
        <source>IDS_STOP_SAVING_QUESTION</source>
        <translation>Il mosaico è ancora in fase di salvataggio. Interrompere il salvataggio e chiudere la finestra? Il file non verrà scritto.</translation>
    </message>
    <message>
        <source>IDS_STOP</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>IDS_CONTINUE</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>IDS_PICTURE_MISSING</source>
        <translation>“%1” non esiste (più).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_FILE</source>
        <translation>“%1” non è un file: è una cartella o un dispositivo.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NO_PERMISSION</source>
        <translation>“%1” non può essere letto: permesso negato.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_PICTURE</source>
        <translation>“%1” non è un&apos;immagine (o non di un tipo che questo programma legge).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_DAMAGED</source>
        <translation>“%1” è danneggiato: la sua immagine non può essere decodificata.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE</source>
        <translation>“%1” è troppo grande: %2 x %3 pixel superano ciò che questo computer può contenere.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE_NO_SIZE</source>
        <translation>“%1” è troppo grande per ciò che questo computer può contenere.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_INCOMPLETE</source>
        <translation>“%1” è incompleto: manca la fine, la parte inferiore appare grigia. Si può comunque usare.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The project &quot;%1&quot; is damaged or is not a Tesselon project. Nothing was changed.</source>
        <translation>Il progetto &quot;%1&quot; è danneggiato o non è un progetto Tesselon. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was saved by a newer version of Tesselon and cannot be opened here. Nothing was changed.</source>
        <translation>Il progetto &quot;%1&quot; è stato salvato da una versione più recente di Tesselon e non può essere aperto qui. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; cannot be opened: %2. Nothing was changed.</source>
        <translation>Impossibile aprire il progetto &quot;%1&quot;: %2. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is larger than a project can be (%2 MB). Nothing was changed.</source>
        <translation>Il progetto &quot;%1&quot; è più grande di quanto possa essere un progetto (%2 MB). Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare il progetto come &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… e altri %1</translation>
    </message>
    <message>
        <source>These files of the project &quot;%1&quot; were not found; it was opened without them:</source>
        <translation>Questi file del progetto &quot;%1&quot; non sono stati trovati; è stato aperto senza di essi:</translation>
    </message>
</context>
</TS>
