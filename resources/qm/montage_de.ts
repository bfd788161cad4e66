<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>&amp;Hintergrund auswählen</translation>
    </message>
    <message>
        <source>IDS_OPEN_TILE</source>
        <translation>&amp;Kacheln auswählen</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>&amp;Speichern unter...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Ve&amp;rkleinern</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>&amp;Häufige Fragen zum Produkt</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>&amp;Kundendienst kontaktieren</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Das Mosaik konnte nicht erstellt werden: Es wäre zu groß für den Arbeitsspeicher dieses Computers. Schließen Sie andere Programme und versuchen Sie es erneut, oder gehen Sie zurück und wählen Sie einen kleineren Hintergrund.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_FILE_MNEMONIC</source>
        <translation>D</translation>
    </message>
    <message>
        <source>IDS_VIEW_MNEMONIC</source>
        <translation>A</translation>
    </message>
    <message>
        <source>IDS_HELP_MNEMONIC</source>
        <translation>H</translation>
    </message>
    <message>
        <source>IDS_OPEN_PROJECT</source>
        <translation>Projekt ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>IDS_OPEN_RECENT</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT</source>
        <translation>Projekt s&amp;peichern</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_AS</source>
        <translation>Projekt speichern &amp;unter...</translation>
    </message>
    <message>
        <source>IDS_PROJECT_FILTER</source>
        <translation>Tesselon-Projekte (*.tesselon)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_PROMPT</source>
        <translation>Das Projekt hat ungespeicherte Änderungen. Sie gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>IDS_SAVE_BOTH_PROMPT</source>
        <translation>Das Mosaik und die Änderungen am Projekt gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
</context>
<context>
    <name>IQBackgroundFrame</name>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>H&amp;intergrund auswählen</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>IDS_1_STEP</source>
        <translation>Schritt 1: Wählen Sie ein Bild als Hintergrund aus.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Das Bild konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_VIEW</source>
        <translation>Hintergrundbild</translation>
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
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>IDS_2_STEP</source>
        <translation>Schritt 2: Wählen Sie die Bilder für die Kacheln aus. Mindestens 5 werden empfohlen.</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>IDS_SELECT_TILES</source>
        <translation>&amp;Kacheln auswählen</translation>
    </message>
    <message>
        <source>IDS_REMOVE_TILE</source>
        <translation>Auswahl &amp;entfernen</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER</source>
        <translation>&amp;Ordner hinzufügen</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER_TIP</source>
        <translation>Fügt die Bilder eines Ordners und seiner Unterordner als Kacheln hinzu. Dateien und Ordner können auch auf die Liste gezogen werden.</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT</source>
        <translation>
            <numerusform>%n Kachel</numerusform>
            <numerusform>%n Kacheln</numerusform>
        </translation>
    </message>
    <message>
        <source>IDS_NO_PICTURES_FOUND</source>
        <translation>Im Ordner und seinen Unterordnern wurden keine Bilder gefunden.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_ACC_TILE_LIST</source>
        <translation>Kachelbilder</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT_UNUSABLE</source>
        <translation>
            <numerusform>%1, %n unbrauchbar</numerusform>
            <numerusform>%1, %n unbrauchbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>IDS_NO_USABLE_TILE</source>
        <translation>
            <numerusform>Das Mosaik kann nicht erstellt werden: Die einzige Kachel ist unbrauchbar.</numerusform>
            <numerusform>Das Mosaik kann nicht erstellt werden: Keine der %n Kacheln ist brauchbar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQMontageFrame</name>
    <message>
        <source>IDS_FINAL_STEP</source>
        <translation>Letzter Schritt: Passen Sie Einstellungen und Rahmen an, um ein fantastisches Mosaik zu erstellen.</translation>
    </message>
    <message>
        <source>IDS_FRAME</source>
        <translation>&amp;Rahmen:</translation>
    </message>
    <message>
        <source>IDS_FRAME_NONE</source>
        <translation>Kein Rahmen</translation>
    </message>
    <message>
        <source>IDS_FRAME_STAMP</source>
        <translation>Briefmarke</translation>
    </message>
    <message>
        <source>IDS_FRAME_TORN</source>
        <translation>Gerissenes Papier</translation>
    </message>
    <message>
        <source>IDS_FRAME_BRUSHED</source>
        <translation>Pinselstriche</translation>
    </message>
    <message>
        <source>IDS_FRAME_SOFT</source>
        <translation>Weiche Kanten</translation>
    </message>
    <message>
        <source>IDS_FRAME_SCALLOPED</source>
        <translation>Wellenrand</translation>
    </message>
    <message>
        <source>IDS_FRAME_SQUARES</source>
        <translation>Quadrate</translation>
    </message>
    <message>
        <source>IDS_FRAME_CLOUD</source>
        <translation>Wolke</translation>
    </message>
    <message>
        <source>IDS_FRAME_CIRCLE</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_OUTDATED</source>
        <translation>Einstellungen geändert. Klicken Sie auf „Erstellen“, um sie anzuwenden.</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST</source>
        <translation>Auch die &amp;Liste der Kacheln speichern (CSV)</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST_TIP</source>
        <translation>Speichert neben dem Mosaik eine CSV-Datei gleichen Namens: das Foto jeder Zelle mit Zeile, Spalte und Lage in Pixeln.</translation>
    </message>
    <message>
        <source>IDS_LEAVE_PHOTO_OUT</source>
        <translation>Dieses Foto &amp;weglassen</translation>
    </message>
    <message>
        <source>IDS_SHOW_IN_FOLDER</source>
        <translation>Im &amp;Ordner zeigen</translation>
    </message>
    <message>
        <source>IDS_TILES_CHANGED</source>
        <translation>Fotos weggelassen. Klicken Sie auf „Erstellen“, um dies anzuwenden.</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>IDS_TILE</source>
        <translation>Ra&amp;ster</translation>
    </message>
    <message>
        <source>IDS_INTERLACE</source>
        <translation>&amp;Versetzt</translation>
    </message>
    <message>
        <source>IDS_COLUMN</source>
        <translation>S&amp;paltenanzahl:</translation>
    </message>
    <message>
        <source>IDS_TILE_SIZE</source>
        <translation>&amp;Kachelgröße:</translation>
    </message>
    <message>
        <source>IDS_MACTH_COLOR</source>
        <translation>Farben an&amp;gleichen</translation>
    </message>
    <message>
        <source>IDS_MONATGE_TIPS</source>
        <translation>Klicken Sie auf „Erstellen“, um Ihre Einstellungen anzuwenden</translation>
    </message>
    <message>
        <source>IDS_CREATE</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>Z&amp;urück</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Spe&amp;ichern unter</translation>
    </message>
    <message>
        <source>IDS_STARTOVER</source>
        <translation>Neues M&amp;osaik</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Das Mosaik konnte nicht erstellt werden: Es wäre höher oder breiter als 65.535 Pixel, mehr als eine Bilddatei fassen kann. Versuchen Sie es mit weniger Spalten oder einer kleineren Kachelgröße.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_MEMORY</source>
        <translation>Das Mosaik konnte nicht erstellt werden: Es wäre zu groß für den Arbeitsspeicher dieses Computers. Versuchen Sie es mit weniger Spalten oder einer kleineren Kachelgröße.</translation>
    </message>
    <message>
        <source>IDS_TINT_STRENGTH</source>
        <translation>&amp;Tönungsstärke:</translation>
    </message>
    <message>
        <source>IDS_TILE_CHOICE</source>
        <translation>Kachelwahl:</translation>
    </message>
    <message>
        <source>IDS_RANDOM</source>
        <translation>&amp;Zufällig</translation>
    </message>
    <message>
        <source>IDS_BY_COLOR</source>
        <translation>&amp;Nach Farbe</translation>
    </message>
    <message>
        <source>IDS_REPEAT_DISTANCE</source>
        <translation>&amp;Wiederholabstand:</translation>
    </message>
    <message>
        <source>IDS_MAX_USES</source>
        <translation>&amp;Max. Nutzung je Kachel:</translation>
    </message>
    <message>
        <source>IDS_NO_LIMIT</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO</source>
        <translation>&amp;Jedes Foto verwenden</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO_TIP</source>
        <translation>Jedes Foto erscheint mindestens einmal, jedes in der Zelle, in die es am besten passt. Dazu braucht das Mosaik mindestens so viele Zellen wie Fotos; bei weniger zeigt jede Zelle ein anderes Foto.</translation>
    </message>
    <message>
        <source>IDS_LIVE</source>
        <translation>So&amp;fort</translation>
    </message>
    <message>
        <source>IDS_LIVE_TIP</source>
        <translation>Zeigt das neue Mosaik, sobald sich eine Option ändert, ohne „Erstellen“: erst eine schnelle Vorschau, dann das ganze Mosaik.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_TOO_LARGE_FILE_FIRST</source>
        <translation>Das Mosaik konnte nicht erstellt werden: Der Hintergrund ist im Verhältnis zu seiner Breite so hoch, dass das Mosaik höher als 65.535 Pixel wäre, mehr als eine Bilddatei fassen kann. Gehen Sie zurück und wählen Sie einen Hintergrund mit weniger extremen Proportionen.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_TILE</source>
        <translation>Das Mosaik konnte nicht erstellt werden: Es gibt kein Kachelbild, das verwendet werden kann. Wählen Sie auf der Kachelseite Kachelbilder aus.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_BACKGROUND</source>
        <translation>Das Mosaik konnte nicht erstellt werden: Das Hintergrundbild kann nicht gelesen werden. Gehen Sie zurück zum ersten Schritt und wählen Sie einen anderen Hintergrund.</translation>
    </message>
    <message>
        <source>IDS_DPI</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>IDS_DPI_TIP</source>
        <translation>Druckauflösung in Punkten pro Zoll; sie wird in der Bilddatei gespeichert</translation>
    </message>
    <message>
        <source>IDS_PRINT_SIZE</source>
        <translation>Druck: %1 x %2 %3, Kachel %4 %3</translation>
    </message>
    <message>
        <source>IDS_SMALL_TILES_WARNING</source>
        <translation>Kacheln werden kleiner als %1 gedruckt</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PIX</source>
        <translation>Wird %1 x %2 Pixel groß</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PRINT_SIZE</source>
        <translation>Druck wird %1 x %2 %3, Kachel %4 %3</translation>
    </message>
    <message>
        <source>IDS_PLANNED_TIP</source>
        <translation>Das Ergebnis der aktuellen Einstellungen. Klicken Sie auf „Erstellen“, um es zu erzeugen.</translation>
    </message>
    <message>
        <source>IDS_CM</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>IDS_INCH</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>IDS_ACC_RESOLUTION</source>
        <translation>Druckauflösung</translation>
    </message>
    <message>
        <source>IDS_ACC_ZOOM</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>IDS_ACC_MOSAIC_VIEW</source>
        <translation>Mosaik</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_THUMBNAIL</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE</source>
        <translation>Ka&amp;chelform:</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE_TIP</source>
        <translation>Das Seitenverhältnis der Kacheln. Die Kachelgröße legt die Breite fest, die Höhe folgt aus der Form.</translation>
    </message>
    <message>
        <source>IDS_SHAPE_SQUARE</source>
        <translation>Quadratisch</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LANDSCAPE</source>
        <translation>%1 quer</translation>
    </message>
    <message>
        <source>IDS_SHAPE_PORTRAIT</source>
        <translation>%1 hoch</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LIKE_TILES</source>
        <translation>Wie die Kacheln</translation>
    </message>
    <message>
        <source>IDS_SHAPE_RESOLVED_TIP</source>
        <translation>Die Form, die die meisten Ihrer Kacheln haben</translation>
    </message>
    <message>
        <source>IDS_CROP</source>
        <translation>&amp;Bildausschnitt:</translation>
    </message>
    <message>
        <source>IDS_CROP_TIP</source>
        <translation>Welchen Teil jedes Fotos seine Kachel zeigt:
Mitte: die Mitte
Details: den Teil mit den meisten Details und Farben
Gesichter: die Gesichter ganz; ohne Gesichter wie Details</translation>
    </message>
    <message>
        <source>IDS_CROP_CENTRE</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>IDS_CROP_DETAIL</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>IDS_CROP_FACES</source>
        <translation>Gesichter</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;All images(*.jpg *.jpeg *.png *.bmp )</source>
        <translation>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;Alle Bilder(*.jpg *.jpeg *.png *.bmp )</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Add Folder of Tiles</source>
        <translation>Ordner mit Kacheln hinzufügen</translation>
    </message>
    <message>
        <source>All pictures this program reads (%1)</source>
        <translation>Alle Bilder, die dieses Programm liest (%1)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG-Bild (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>BMP-Bild (*.bmp)</translation>
    </message>
    <message>
        <source>All images (*.jpg *.jpeg *.png *.bmp)</source>
        <translation>Alle Bilder (*.jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Zoomable web page, a new folder (*)</source>
        <translation>Zoombare Webseite, ein neuer Ordner (*)</translation>
    </message>
    <message>
        <source>mosaic</source>
        <translation>Mosaik</translation>
    </message>
    <message>
        <source>%1 mosaic</source>
        <translation>%1 Mosaik</translation>
    </message>
</context>
<context>
    <name>ImageFileWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: there is no image to save.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Es ist kein Bild zum Speichern vorhanden.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file name has no extension naming an image format, such as .jpg, .png or .bmp.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Der Dateiname hat keine Endung, die ein Bildformat angibt, etwa .jpg, .png oder .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image format &quot;%2&quot; is not supported. Use .jpg, .png or .bmp.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Das Bildformat „%2“ wird nicht unterstützt. Verwenden Sie .jpg, .png oder .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than the JPEG format allows (%4 pixels in each direction). Save it as PNG or BMP instead.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Das Bild ist %2 x %3 Pixel groß und damit größer, als das JPEG-Format erlaubt (%4 Pixel in jeder Richtung). Speichern Sie es stattdessen als PNG oder BMP.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is not enough memory to prepare the image for the %2 format.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Es ist nicht genügend Arbeitsspeicher vorhanden, um das Bild für das Format %2 vorzubereiten.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image could not be encoded in the %2 format.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Das Bild konnte nicht im Format %2 codiert werden.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is no space left on the device.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Auf dem Datenträger ist kein Speicherplatz mehr frei.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file could not be written.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than PNG readers accept (%4 pixels in each direction). Save it as BMP instead.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Das Bild ist %2 x %3 Pixel groß und damit größer, als PNG-Leseprogramme annehmen (%4 Pixel in jeder Richtung). Speichern Sie es stattdessen als BMP.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than a BMP file holds. Save it as PNG instead.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Das Bild ist %2 x %3 Pixel groß und damit größer, als eine BMP-Datei fassen kann. Speichern Sie es stattdessen als PNG.</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot; was cancelled.</source>
        <translation>Das Speichern von „%1“ wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>ZoomablePageWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: a file or a folder with other files has that name. Choose a new or an empty folder.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Eine Datei oder ein Ordner mit anderen Dateien trägt diesen Namen. Wählen Sie einen neuen oder leeren Ordner.</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>IDS_CANCELLING</source>
        <translation>Wird abgebrochen…</translation>
    </message>
    <message>
        <source>IDS_PERCENT</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>IDS_PLEASE_WAIT</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>IDS_PROGRESS</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>IDS_WAIT_GENERATING</source>
        <translation>Mosaik wird erstellt…</translation>
    </message>
    <message>
        <source>IDS_WAIT_SAVING</source>
        <translation>Wird gespeichert…</translation>
    </message>
    <message>
        <source>IDS_WAIT_READING</source>
        <translation>Bild wird gelesen…</translation>
    </message>
    <message>
        <source>IDS_STOP_QUESTION</source>
        <translation>Eine Aufgabe läuft noch. Abbrechen und das Fenster schließen?</translation>
    </message>
    <message>
        <source>IDS_STOP_GENERATING_QUESTION</source>
        <translation>Das Mosaik wird noch erstellt. Abbrechen und das Fenster schließen?</translation>
    </message>
    <message>
        <source>IDS_STOP_SAVING_QUESTION</source>
        <translation>Das Mosaik wird noch gespeichert. Speichern abbrechen und das Fenster schließen? Die Datei wird nicht geschrieben.</translation>
    </message>
    <message>
        <source>IDS_STOP</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>IDS_CONTINUE</source>
        <translation>Fortsetzen</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>IDS_PICTURE_MISSING</source>
        <translation>„%1“ existiert nicht (mehr).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_FILE</source>
        <translation>„%1“ ist keine Datei, sondern ein Ordner oder ein Gerät.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NO_PERMISSION</source>
        <translation>„%1“ kann nicht gelesen werden: Zugriff verweigert.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_PICTURE</source>
        <translation>„%1“ ist kein Bild (oder keines, das dieses Programm lesen kann).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_DAMAGED</source>
        <translation>„%1“ ist beschädigt: Das Bild kann nicht dekodiert werden.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE</source>
        <translation>„%1“ ist zu groß: %2 x %3 Pixel übersteigen, was dieser Computer fassen kann.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE_NO_SIZE</source>
        <translation>„%1“ ist zu groß für diesen Computer.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_INCOMPLETE</source>
        <translation>„%1“ ist unvollständig: Das Ende fehlt, der untere Teil erscheint grau. Das Bild ist trotzdem verwendbar.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The project &quot;%1&quot; is damaged or is not a Tesselon project. Nothing was changed.</source>
        <translation>Das Projekt „%1“ ist beschädigt oder kein Tesselon-Projekt. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was saved by a newer version of Tesselon and cannot be opened here. Nothing was changed.</source>
        <translation>Das Projekt „%1“ wurde mit einer neueren Version von Tesselon gespeichert und kann hier nicht geöffnet werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; cannot be opened: %2. Nothing was changed.</source>
        <translation>Das Projekt „%1“ kann nicht geöffnet werden: %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is larger than a project can be (%2 MB). Nothing was changed.</source>
        <translation>Das Projekt „%1“ ist größer, als ein Projekt sein darf (%2 MB). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>Das Projekt konnte nicht als „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>These files of the project &quot;%1&quot; were not found; it was opened without them:</source>
        <translation>Diese Dateien des Projekts „%1“ wurden nicht gefunden; es wurde ohne sie geöffnet:</translation>
    </message>
</context>
</TS>
