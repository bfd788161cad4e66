<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>Achtergrond &amp;selecteren</translation>
    </message>
    <message>
        <source>IDS_OPEN_TILE</source>
        <translation>&amp;Tegels selecteren</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>&amp;Opslaan als...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>&amp;Ware grootte</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>&amp;Passend maken</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>&amp;Online help</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>&amp;Veelgestelde vragen over het product</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>&amp;Contact opnemen met de klantenservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Ov&amp;er</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Uw wijzigingen gaan verloren als u ze niet opslaat.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;Niet opslaan</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Het mozaïek kon niet worden gemaakt: het zou te groot zijn voor het geheugen van deze computer. Sluit andere programma&apos;s en probeer het opnieuw, of ga terug en kies een kleinere achtergrond.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_FILE_MNEMONIC</source>
        <translation>B</translation>
    </message>
    <message>
        <source>IDS_VIEW_MNEMONIC</source>
        <translation>E</translation>
    </message>
    <message>
        <source>IDS_HELP_MNEMONIC</source>
        <translation>H</translation>
    </message>
    <message>
        <source>IDS_OPEN_PROJECT</source>
        <translation>Project o&amp;penen...</translation>
    </message>
    <message>
        <source>IDS_OPEN_RECENT</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT</source>
        <translation>Pro&amp;ject opslaan</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_AS</source>
        <translation>Project opslaan a&amp;ls...</translation>
    </message>
    <message>
        <source>IDS_PROJECT_FILTER</source>
        <translation>Tesselon-projecten (*.tesselon)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_PROMPT</source>
        <translation>Het project heeft niet-opgeslagen wijzigingen. Ze gaan verloren als u ze niet opslaat.</translation>
    </message>
    <message>
        <source>IDS_SAVE_BOTH_PROMPT</source>
        <translation>Het mozaïek en de wijzigingen in het project gaan verloren als u ze niet opslaat.</translation>
    </message>
</context>
<context>
    <name>IQBackgroundFrame</name>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>&amp;Achtergrond selecteren</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>&amp;Volgende</translation>
    </message>
    <message>
        <source>IDS_1_STEP</source>
        <translation>Stap 1: Selecteer één afbeelding als achtergrond.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Kan de afbeelding niet openen.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_VIEW</source>
        <translation>Achtergrondafbeelding</translation>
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
        <translation>Kader</translation>
    </message>
    <message>
        <source>IDS_2_STEP</source>
        <translation>Stap 2: Selecteer de afbeeldingen voor de tegels. Minstens 5 wordt aanbevolen.</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>&amp;Vorige</translation>
    </message>
    <message>
        <source>IDS_SELECT_TILES</source>
        <translation>&amp;Tegels selecteren</translation>
    </message>
    <message>
        <source>IDS_REMOVE_TILE</source>
        <translation>&amp;Selectie verwijderen</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>V&amp;olgende</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER</source>
        <translation>&amp;Map toevoegen</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER_TIP</source>
        <translation>Voegt de afbeeldingen van een map en de submappen toe als tegels. Bestanden en mappen kunnen ook naar de lijst worden gesleept.</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT</source>
        <translation>
            <numerusform>%n tegel</numerusform>
            <numerusform>%n tegels</numerusform>
        </translation>
    </message>
    <message>
        <source>IDS_NO_PICTURES_FOUND</source>
        <translation>Er zijn geen afbeeldingen gevonden in de map of de submappen.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_ACC_TILE_LIST</source>
        <translation>Tegelafbeeldingen</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT_UNUSABLE</source>
        <translation>
            <numerusform>%1, %n onbruikbaar</numerusform>
            <numerusform>%1, %n onbruikbaar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>IDS_NO_USABLE_TILE</source>
        <translation>
            <numerusform>Het mozaïek kan niet worden gemaakt: de enige tegel is onbruikbaar.</numerusform>
            <numerusform>Het mozaïek kan niet worden gemaakt: geen van de %n tegels is bruikbaar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQMontageFrame</name>
    <message>
        <source>IDS_FINAL_STEP</source>
        <translation>Laatste stap: pas de instellingen en het kader aan om een fantastisch mozaïek te maken.</translation>
    </message>
    <message>
        <source>IDS_FRAME</source>
        <translation>&amp;Kaders:</translation>
    </message>
    <message>
        <source>IDS_FRAME_NONE</source>
        <translation>Geen kader</translation>
    </message>
    <message>
        <source>IDS_FRAME_STAMP</source>
        <translation>Postzegel</translation>
    </message>
    <message>
        <source>IDS_FRAME_TORN</source>
        <translation>Gescheurd papier</translation>
    </message>
    <message>
        <source>IDS_FRAME_BRUSHED</source>
        <translation>Penseelstreken</translation>
    </message>
    <message>
        <source>IDS_FRAME_SOFT</source>
        <translation>Zachte randen</translation>
    </message>
    <message>
        <source>IDS_FRAME_SCALLOPED</source>
        <translation>Geschulpte rand</translation>
    </message>
    <message>
        <source>IDS_FRAME_SQUARES</source>
        <translation>Vierkantjes</translation>
    </message>
    <message>
        <source>IDS_FRAME_CLOUD</source>
        <translation>Wolk</translation>
    </message>
    <message>
        <source>IDS_FRAME_CIRCLE</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_OUTDATED</source>
        <translation>Instellingen gewijzigd. Klik op Genereren om ze toe te passen.</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST</source>
        <translation>Ook de lijst met tegels opslaan (&amp;CSV)</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST_TIP</source>
        <translation>Slaat naast het mozaïek een CSV-bestand met dezelfde naam op: de foto van elke cel, met rij, kolom en positie in pixels.</translation>
    </message>
    <message>
        <source>IDS_LEAVE_PHOTO_OUT</source>
        <translation>Deze foto &amp;weglaten</translation>
    </message>
    <message>
        <source>IDS_SHOW_IN_FOLDER</source>
        <translation>In &amp;map tonen</translation>
    </message>
    <message>
        <source>IDS_TILES_CHANGED</source>
        <translation>Foto's weggelaten. Klik op Genereren om toe te passen.</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>IDS_TILE</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>IDS_INTERLACE</source>
        <translation>&amp;Verspringend</translation>
    </message>
    <message>
        <source>IDS_COLUMN</source>
        <translation>&amp;Aantal kolommen:</translation>
    </message>
    <message>
        <source>IDS_TILE_SIZE</source>
        <translation>&amp;Tegelgrootte:</translation>
    </message>
    <message>
        <source>IDS_MACTH_COLOR</source>
        <translation>K&amp;leur aanpassen</translation>
    </message>
    <message>
        <source>IDS_MONATGE_TIPS</source>
        <translation>Klik op Genereren om uw instellingen toe te passen</translation>
    </message>
    <message>
        <source>IDS_CREATE</source>
        <translation>&amp;Genereren</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>Vor&amp;ige</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>O&amp;pslaan als</translation>
    </message>
    <message>
        <source>IDS_STARTOVER</source>
        <translation>&amp;Nieuw mozaïek</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Uw wijzigingen gaan verloren als u ze niet opslaat.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;Niet opslaan</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Het mozaïek kon niet worden gemaakt: het zou hoger of breder zijn dan 65.535 pixels, meer dan een afbeeldingsbestand kan bevatten. Probeer minder kolommen of een kleinere tegelgrootte.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_MEMORY</source>
        <translation>Het mozaïek kon niet worden gemaakt: het zou te groot zijn voor het geheugen van deze computer. Probeer minder kolommen of een kleinere tegelgrootte.</translation>
    </message>
    <message>
        <source>IDS_TINT_STRENGTH</source>
        <translation>Kle&amp;ursterkte:</translation>
    </message>
    <message>
        <source>IDS_TILE_CHOICE</source>
        <translation>Tegelkeuze:</translation>
    </message>
    <message>
        <source>IDS_RANDOM</source>
        <translation>&amp;Willekeurig</translation>
    </message>
    <message>
        <source>IDS_BY_COLOR</source>
        <translation>&amp;Op kleur</translation>
    </message>
    <message>
        <source>IDS_REPEAT_DISTANCE</source>
        <translation>Herhaala&amp;fstand:</translation>
    </message>
    <message>
        <source>IDS_MAX_USES</source>
        <translation>Ma&amp;x. gebruik per tegel:</translation>
    </message>
    <message>
        <source>IDS_NO_LIMIT</source>
        <translation>Geen limiet</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO</source>
        <translation>Ie&amp;dere foto gebruiken</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO_TIP</source>
        <translation>Elke foto verschijnt minstens één keer, elk in de cel waar hij het best past. Daarvoor zijn minstens evenveel cellen als foto’s nodig; bij minder toont elke cel een andere foto.</translation>
    </message>
    <message>
        <source>IDS_LIVE</source>
        <translation>&amp;Meteen</translation>
    </message>
    <message>
        <source>IDS_LIVE_TIP</source>
        <translation>Toont het nieuwe mozaïek zodra een optie verandert, zonder op Genereren te drukken: eerst een snelle voorvertoning, dan het volledige mozaïek.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_TOO_LARGE_FILE_FIRST</source>
        <translation>Het mozaïek kon niet worden gemaakt: de achtergrond is zo hoog ten opzichte van zijn breedte dat het mozaïek hoger zou worden dan 65.535 pixels, meer dan een afbeeldingsbestand kan bevatten. Ga terug en kies een achtergrond met minder extreme verhoudingen.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_TILE</source>
        <translation>Het mozaïek kon niet worden gemaakt: er is geen tegelafbeelding om te gebruiken. Kies tegelafbeeldingen op de tegelpagina.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_BACKGROUND</source>
        <translation>Het mozaïek kon niet worden gemaakt: de achtergrondafbeelding kan niet worden gelezen. Ga terug naar de eerste stap en kies een andere achtergrond.</translation>
    </message>
    <message>
        <source>IDS_DPI</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>IDS_DPI_TIP</source>
        <translation>Afdrukresolutie in punten per inch; deze wordt in het afbeeldingsbestand opgeslagen</translation>
    </message>
    <message>
        <source>IDS_PRINT_SIZE</source>
        <translation>Afdruk: %1 x %2 %3, tegel %4 %3</translation>
    </message>
    <message>
        <source>IDS_SMALL_TILES_WARNING</source>
        <translation>Tegels worden kleiner dan %1 afgedrukt</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PIX</source>
        <translation>Wordt %1 x %2 pixels</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PRINT_SIZE</source>
        <translation>Afdruk wordt %1 x %2 %3, tegel %4 %3</translation>
    </message>
    <message>
        <source>IDS_PLANNED_TIP</source>
        <translation>Wat de huidige instellingen zullen maken. Klik op Genereren om het te maken.</translation>
    </message>
    <message>
        <source>IDS_CM</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>IDS_INCH</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>IDS_ACC_RESOLUTION</source>
        <translation>Afdrukresolutie</translation>
    </message>
    <message>
        <source>IDS_ACC_ZOOM</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>IDS_ACC_MOSAIC_VIEW</source>
        <translation>Mozaïek</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_THUMBNAIL</source>
        <translation>Achtergrondafbeelding</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE</source>
        <translation>Vorm van de tegel&amp;s:</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE_TIP</source>
        <translation>De verhoudingen van de tegels. De tegelgrootte bepaalt de breedte; de hoogte volgt uit de vorm.</translation>
    </message>
    <message>
        <source>IDS_SHAPE_SQUARE</source>
        <translation>Vierkant</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LANDSCAPE</source>
        <translation>%1 liggend</translation>
    </message>
    <message>
        <source>IDS_SHAPE_PORTRAIT</source>
        <translation>%1 staand</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LIKE_TILES</source>
        <translation>Zoals de tegels</translation>
    </message>
    <message>
        <source>IDS_SHAPE_RESOLVED_TIP</source>
        <translation>De vorm die de meeste van je tegels hebben</translation>
    </message>
    <message>
        <source>IDS_CROP</source>
        <translation>Bi&amp;jsnijden:</translation>
    </message>
    <message>
        <source>IDS_CROP_TIP</source>
        <translation>Welk deel van elke foto de tegel houdt:
Midden: het midden
Detail: het deel met de meeste details en kleur
Gezichten: de gezichten heel; zonder gezichten als Detail</translation>
    </message>
    <message>
        <source>IDS_CROP_CENTRE</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>IDS_CROP_DETAIL</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>IDS_CROP_FACES</source>
        <translation>Gezichten</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;All images(*.jpg *.jpeg *.png *.bmp )</source>
        <translation>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;Alle afbeeldingen(*.jpg *.jpeg *.png *.bmp )</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>Add Folder of Tiles</source>
        <translation>Map met tegels toevoegen</translation>
    </message>
    <message>
        <source>All pictures this program reads (%1)</source>
        <translation>Alle afbeeldingen die dit programma leest (%1)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG-afbeelding (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>BMP-afbeelding (*.bmp)</translation>
    </message>
    <message>
        <source>All images (*.jpg *.jpeg *.png *.bmp)</source>
        <translation>Alle afbeeldingen (*.jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Zoomable web page, a new folder (*)</source>
        <translation>Zoombare webpagina, een nieuwe map (*)</translation>
    </message>
    <message>
        <source>mosaic</source>
        <translation>mozaïek</translation>
    </message>
    <message>
        <source>%1 mosaic</source>
        <translation>%1 mozaïek</translation>
    </message>
</context>
<context>
    <name>ImageFileWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: there is no image to save.</source>
        <translation>Kan &quot;%1&quot; niet opslaan: er is geen afbeelding om op te slaan.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file name has no extension naming an image format, such as .jpg, .png or .bmp.</source>
        <translation>Kan &quot;%1&quot; niet opslaan: de bestandsnaam heeft geen extensie die een afbeeldingsindeling aangeeft, zoals .jpg, .png of .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image format &quot;%2&quot; is not supported. Use .jpg, .png or .bmp.</source>
        <translation>Kan &quot;%1&quot; niet opslaan: de afbeeldingsindeling &quot;%2&quot; wordt niet ondersteund. Gebruik .jpg, .png of .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than the JPEG format allows (%4 pixels in each direction). Save it as PNG or BMP instead.</source>
        <translation>Kan &quot;%1&quot; niet opslaan: de afbeelding is %2 x %3 pixels, groter dan de JPEG-indeling toestaat (%4 pixels in elke richting). Sla de afbeelding in plaats daarvan op als PNG of BMP.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is not enough memory to prepare the image for the %2 format.</source>
        <translation>Kan &quot;%1&quot; niet opslaan: er is onvoldoende geheugen om de afbeelding voor te bereiden voor de %2-indeling.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet opslaan: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image could not be encoded in the %2 format.</source>
        <translation>Kan &quot;%1&quot; niet opslaan: de afbeelding kan niet worden gecodeerd in de %2-indeling.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is no space left on the device.</source>
        <translation>Kan &quot;%1&quot; niet opslaan: er is geen ruimte meer op het apparaat.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file could not be written.</source>
        <translation>Kan &quot;%1&quot; niet opslaan: het bestand kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than PNG readers accept (%4 pixels in each direction). Save it as BMP instead.</source>
        <translation>Kan &quot;%1&quot; niet opslaan: de afbeelding is %2 x %3 pixels, groter dan PNG-lezers accepteren (%4 pixels in elke richting). Sla haar in plaats daarvan op als BMP.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than a BMP file holds. Save it as PNG instead.</source>
        <translation>Kan &quot;%1&quot; niet opslaan: de afbeelding is %2 x %3 pixels, groter dan een BMP-bestand kan bevatten. Sla haar in plaats daarvan op als PNG.</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot; was cancelled.</source>
        <translation>Het opslaan van &quot;%1&quot; is geannuleerd.</translation>
    </message>
</context>
<context>
    <name>ZoomablePageWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: a file or a folder with other files has that name. Choose a new or an empty folder.</source>
        <translation>Kan &quot;%1&quot; niet opslaan: een bestand of een map met andere bestanden heeft die naam. Kies een nieuwe of lege map.</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>IDS_CANCELLING</source>
        <translation>Wordt geannuleerd…</translation>
    </message>
    <message>
        <source>IDS_PERCENT</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>IDS_PLEASE_WAIT</source>
        <translation>Even geduld</translation>
    </message>
    <message>
        <source>IDS_PROGRESS</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>IDS_WAIT_GENERATING</source>
        <translation>Mozaïek wordt gemaakt…</translation>
    </message>
    <message>
        <source>IDS_WAIT_SAVING</source>
        <translation>Bezig met opslaan…</translation>
    </message>
    <message>
        <source>IDS_WAIT_READING</source>
        <translation>Afbeelding wordt gelezen…</translation>
    </message>
    <message>
        <source>IDS_STOP_QUESTION</source>
        <translation>Er loopt nog een taak. Stoppen en het venster sluiten?</translation>
    </message>
    <message>
        <source>IDS_STOP_GENERATING_QUESTION</source>
        <translation>Het mozaïek wordt nog gemaakt. Stoppen en het venster sluiten?</translation>
    </message>
    <message>
        <source>IDS_STOP_SAVING_QUESTION</source>
        <translation>Het mozaïek wordt nog opgeslagen. Opslaan stoppen en het venster sluiten? Het bestand wordt niet geschreven.</translation>
    </message>
    <message>
        <source>IDS_STOP</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>IDS_CONTINUE</source>
        <translation>Doorgaan</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>IDS_PICTURE_MISSING</source>
        <translation>‘%1’ bestaat niet (meer).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_FILE</source>
        <translation>‘%1’ is geen bestand maar een map of een apparaat.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NO_PERMISSION</source>
        <translation>‘%1’ kan niet worden gelezen: toegang geweigerd.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_PICTURE</source>
        <translation>‘%1’ is geen afbeelding (of geen soort die dit programma leest).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_DAMAGED</source>
        <translation>‘%1’ is beschadigd: de afbeelding kan niet worden gedecodeerd.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE</source>
        <translation>‘%1’ is te groot: %2 x %3 pixels is meer dan deze computer aankan.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE_NO_SIZE</source>
        <translation>‘%1’ is te groot voor wat deze computer aankan.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_INCOMPLETE</source>
        <translation>‘%1’ is onvolledig: het einde ontbreekt, daardoor is het onderste deel grijs. De afbeelding is nog bruikbaar.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The project &quot;%1&quot; is damaged or is not a Tesselon project. Nothing was changed.</source>
        <translation>Het project &quot;%1&quot; is beschadigd of is geen Tesselon-project. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was saved by a newer version of Tesselon and cannot be opened here. Nothing was changed.</source>
        <translation>Het project &quot;%1&quot; is opgeslagen met een nieuwere versie van Tesselon en kan hier niet worden geopend. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; cannot be opened: %2. Nothing was changed.</source>
        <translation>Het project &quot;%1&quot; kan niet worden geopend: %2. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is larger than a project can be (%2 MB). Nothing was changed.</source>
        <translation>Het project &quot;%1&quot; is groter dan een project mag zijn (%2 MB). Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>Het project kon niet worden opgeslagen als &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… en nog %1</translation>
    </message>
    <message>
        <source>These files of the project &quot;%1&quot; were not found; it was opened without them:</source>
        <translation>Deze bestanden van het project &quot;%1&quot; zijn niet gevonden; het is zonder deze bestanden geopend:</translation>
    </message>
</context>
</TS>
