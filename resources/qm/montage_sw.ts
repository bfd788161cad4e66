<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>&amp;Välj bakgrund</translation>
    </message>
    <message>
        <source>IDS_OPEN_TILE</source>
        <translation>Välj &amp;plattor</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>&amp;Spara som...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>&amp;Verklig storlek</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>&amp;Anpassa till fönstret</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>&amp;Zooma in</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zooma &amp;ut</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>&amp;Onlinehjälp</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>&amp;Vanliga frågor om produkten</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>&amp;Kontakta kundtjänst</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>O&amp;m</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Dina ändringar går förlorade om du inte sparar dem.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>Spara &amp;inte</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Mosaiken kunde inte skapas: Den skulle bli för stor för den här datorns minne. Stäng andra program och försök igen, eller gå tillbaka och välj en mindre bakgrund.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_FILE_MNEMONIC</source>
        <translation>A</translation>
    </message>
    <message>
        <source>IDS_VIEW_MNEMONIC</source>
        <translation>V</translation>
    </message>
    <message>
        <source>IDS_HELP_MNEMONIC</source>
        <translation>H</translation>
    </message>
    <message>
        <source>IDS_OPEN_PROJECT</source>
        <translation>&amp;Öppna projekt...</translation>
    </message>
    <message>
        <source>IDS_OPEN_RECENT</source>
        <translation>Öppna s&amp;enaste</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT</source>
        <translation>Spara p&amp;rojekt</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_AS</source>
        <translation>Spara projekt s&amp;om...</translation>
    </message>
    <message>
        <source>IDS_PROJECT_FILTER</source>
        <translation>Tesselon-projekt (*.tesselon)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_PROMPT</source>
        <translation>Projektet har ändringar som inte har sparats. De går förlorade om du inte sparar dem.</translation>
    </message>
    <message>
        <source>IDS_SAVE_BOTH_PROMPT</source>
        <translation>Mosaiken och ändringarna i projektet går förlorade om du inte sparar dem.</translation>
    </message>
</context>
<context>
    <name>IQBackgroundFrame</name>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>Välj &amp;bakgrund</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>&amp;Nästa</translation>
    </message>
    <message>
        <source>IDS_1_STEP</source>
        <translation>Steg 1: Välj en bild som bakgrund.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Det gick inte att öppna bilden.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>pixlar</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_VIEW</source>
        <translation>Bakgrundsbild</translation>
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
        <translation>Ram</translation>
    </message>
    <message>
        <source>IDS_2_STEP</source>
        <translation>Steg 2: Välj bilderna till plattorna. Minst 5 rekommenderas.</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>&amp;Tillbaka</translation>
    </message>
    <message>
        <source>IDS_SELECT_TILES</source>
        <translation>Välj &amp;plattor</translation>
    </message>
    <message>
        <source>IDS_REMOVE_TILE</source>
        <translation>Ta &amp;bort markerade</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>&amp;Nästa</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER</source>
        <translation>&amp;Lägg till mapp</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER_TIP</source>
        <translation>Lägger till bilderna i en mapp och dess undermappar som plattor. Filer och mappar kan också släppas på listan.</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT</source>
        <translation>
            <numerusform>%n platta</numerusform>
            <numerusform>%n plattor</numerusform>
        </translation>
    </message>
    <message>
        <source>IDS_NO_PICTURES_FOUND</source>
        <translation>Inga bilder hittades i mappen eller dess undermappar.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_ACC_TILE_LIST</source>
        <translation>Plattbilder</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT_UNUSABLE</source>
        <translation>
            <numerusform>%1, %n oanvändbar</numerusform>
            <numerusform>%1, %n oanvändbara</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>IDS_NO_USABLE_TILE</source>
        <translation>
            <numerusform>Mosaiken kan inte skapas: den enda plattan kan inte användas.</numerusform>
            <numerusform>Mosaiken kan inte skapas: ingen av de %n plattorna kan användas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQMontageFrame</name>
    <message>
        <source>IDS_FINAL_STEP</source>
        <translation>Sista steget: Justera inställningar och ram för att skapa en fantastisk mosaik.</translation>
    </message>
    <message>
        <source>IDS_FRAME</source>
        <translation>&amp;Ramar:</translation>
    </message>
    <message>
        <source>IDS_FRAME_NONE</source>
        <translation>Ingen ram</translation>
    </message>
    <message>
        <source>IDS_FRAME_STAMP</source>
        <translation>Frimärke</translation>
    </message>
    <message>
        <source>IDS_FRAME_TORN</source>
        <translation>Rivet papper</translation>
    </message>
    <message>
        <source>IDS_FRAME_BRUSHED</source>
        <translation>Penseldrag</translation>
    </message>
    <message>
        <source>IDS_FRAME_SOFT</source>
        <translation>Mjuka kanter</translation>
    </message>
    <message>
        <source>IDS_FRAME_SCALLOPED</source>
        <translation>Vågkant</translation>
    </message>
    <message>
        <source>IDS_FRAME_SQUARES</source>
        <translation>Rutor</translation>
    </message>
    <message>
        <source>IDS_FRAME_CLOUD</source>
        <translation>Moln</translation>
    </message>
    <message>
        <source>IDS_FRAME_CIRCLE</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_OUTDATED</source>
        <translation>Inställningarna har ändrats. Klicka på Skapa för att tillämpa dem.</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST</source>
        <translation>Spara även listan över plattor (&amp;CSV)</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST_TIP</source>
        <translation>Sparar en CSV-fil med samma namn bredvid mosaiken: fotot i varje cell med rad, kolumn och läge i pixlar.</translation>
    </message>
    <message>
        <source>IDS_LEAVE_PHOTO_OUT</source>
        <translation>&amp;Utelämna detta foto</translation>
    </message>
    <message>
        <source>IDS_SHOW_IN_FOLDER</source>
        <translation>Visa i &amp;mapp</translation>
    </message>
    <message>
        <source>IDS_TILES_CHANGED</source>
        <translation>Foton utelämnade. Klicka på Skapa för att tillämpa.</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Läge:</translation>
    </message>
    <message>
        <source>IDS_TILE</source>
        <translation>R&amp;utnät</translation>
    </message>
    <message>
        <source>IDS_INTERLACE</source>
        <translation>&amp;Förskjutet</translation>
    </message>
    <message>
        <source>IDS_COLUMN</source>
        <translation>Antal &amp;kolumner:</translation>
    </message>
    <message>
        <source>IDS_TILE_SIZE</source>
        <translation>&amp;Plattstorlek:</translation>
    </message>
    <message>
        <source>IDS_MACTH_COLOR</source>
        <translation>A&amp;npassa färg</translation>
    </message>
    <message>
        <source>IDS_MONATGE_TIPS</source>
        <translation>Klicka på Skapa för att tillämpa inställningarna</translation>
    </message>
    <message>
        <source>IDS_CREATE</source>
        <translation>&amp;Skapa</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>Till&amp;baka</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Spara s&amp;om</translation>
    </message>
    <message>
        <source>IDS_STARTOVER</source>
        <translation>N&amp;y mosaik</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>pixlar</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Dina ändringar går förlorade om du inte sparar dem.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>Spara &amp;inte</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Mosaiken kunde inte skapas: Den skulle bli högre eller bredare än 65 535 pixlar, mer än en bildfil kan rymma. Försök med färre kolumner eller en mindre plattstorlek.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_MEMORY</source>
        <translation>Mosaiken kunde inte skapas: Den skulle bli för stor för den här datorns minne. Försök med färre kolumner eller en mindre plattstorlek.</translation>
    </message>
    <message>
        <source>IDS_TINT_STRENGTH</source>
        <translation>&amp;Tonstyrka:</translation>
    </message>
    <message>
        <source>IDS_TILE_CHOICE</source>
        <translation>Val av plattor:</translation>
    </message>
    <message>
        <source>IDS_RANDOM</source>
        <translation>S&amp;lumpvis</translation>
    </message>
    <message>
        <source>IDS_BY_COLOR</source>
        <translation>&amp;Efter färg</translation>
    </message>
    <message>
        <source>IDS_REPEAT_DISTANCE</source>
        <translation>Upprepn&amp;ingsavstånd:</translation>
    </message>
    <message>
        <source>IDS_MAX_USES</source>
        <translation>&amp;Max. användning per platta:</translation>
    </message>
    <message>
        <source>IDS_NO_LIMIT</source>
        <translation>Ingen gräns</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO</source>
        <translation>Använ&amp;d varje foto</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO_TIP</source>
        <translation>Varje foto visas minst en gång, vart och ett i den cell där det passar bäst. Det kräver minst lika många celler som foton; med färre visar varje cell ett eget foto.</translation>
    </message>
    <message>
        <source>IDS_LIVE</source>
        <translation>&amp;Genast</translation>
    </message>
    <message>
        <source>IDS_LIVE_TIP</source>
        <translation>Visar den nya mosaiken så fort ett val ändras, utan att du trycker på Skapa: först en snabb förhandsvisning, sedan hela mosaiken.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_TOO_LARGE_FILE_FIRST</source>
        <translation>Mosaiken kunde inte skapas: Bakgrunden är så hög i förhållande till sin bredd att mosaiken skulle bli högre än 65 535 pixlar, mer än en bildfil kan rymma. Gå tillbaka och välj en bakgrund med mindre extrema proportioner.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_TILE</source>
        <translation>Mosaiken kunde inte skapas: Det finns ingen plattbild att använda. Välj plattbilder på plattsidan.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_BACKGROUND</source>
        <translation>Mosaiken kunde inte skapas: Bakgrundsbilden kan inte läsas. Gå tillbaka till första steget och välj en annan bakgrund.</translation>
    </message>
    <message>
        <source>IDS_DPI</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>IDS_DPI_TIP</source>
        <translation>Utskriftsupplösning i punkter per tum; den sparas i bildfilen</translation>
    </message>
    <message>
        <source>IDS_PRINT_SIZE</source>
        <translation>Utskrift: %1 x %2 %3, platta %4 %3</translation>
    </message>
    <message>
        <source>IDS_SMALL_TILES_WARNING</source>
        <translation>Plattorna skrivs ut mindre än %1</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PIX</source>
        <translation>Blir %1 x %2 pixlar</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PRINT_SIZE</source>
        <translation>Skrivs ut i %1 x %2 %3, platta %4 %3</translation>
    </message>
    <message>
        <source>IDS_PLANNED_TIP</source>
        <translation>Det som de aktuella inställningarna ger. Klicka på Skapa för att skapa det.</translation>
    </message>
    <message>
        <source>IDS_CM</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>IDS_INCH</source>
        <translation>tum</translation>
    </message>
    <message>
        <source>IDS_ACC_RESOLUTION</source>
        <translation>Utskriftsupplösning</translation>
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
        <translation>Bakgrundsbild</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE</source>
        <translation>Sidf&amp;örhållande:</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE_TIP</source>
        <translation>Plattornas proportioner. Plattstorleken bestämmer bredden; höjden följer av formen.</translation>
    </message>
    <message>
        <source>IDS_SHAPE_SQUARE</source>
        <translation>Kvadratisk</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LANDSCAPE</source>
        <translation>%1 liggande</translation>
    </message>
    <message>
        <source>IDS_SHAPE_PORTRAIT</source>
        <translation>%1 stående</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LIKE_TILES</source>
        <translation>Som plattorna</translation>
    </message>
    <message>
        <source>IDS_SHAPE_RESOLVED_TIP</source>
        <translation>Formen som de flesta av dina plattor har</translation>
    </message>
    <message>
        <source>IDS_CROP</source>
        <translation>Besk&amp;ärning:</translation>
    </message>
    <message>
        <source>IDS_CROP_TIP</source>
        <translation>Vilken del av varje foto plattan behåller:
Mitten: mitten
Detaljer: delen med mest detaljer och färg
Ansikten: ansiktena hela; utan ansikten som Detaljer</translation>
    </message>
    <message>
        <source>IDS_CROP_CENTRE</source>
        <translation>Mitten</translation>
    </message>
    <message>
        <source>IDS_CROP_DETAIL</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>IDS_CROP_FACES</source>
        <translation>Ansikten</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;All images(*.jpg *.jpeg *.png *.bmp )</source>
        <translation>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmapp (*.bmp);;Alla bilder(*.jpg *.jpeg *.png *.bmp )</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>Add Folder of Tiles</source>
        <translation>Lägg till mapp med plattor</translation>
    </message>
    <message>
        <source>All pictures this program reads (%1)</source>
        <translation>Alla bilder som programmet läser (%1)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG-bild (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-bild (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>BMP-bild (*.bmp)</translation>
    </message>
    <message>
        <source>All images (*.jpg *.jpeg *.png *.bmp)</source>
        <translation>Alla bilder (*.jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Zoomable web page, a new folder (*)</source>
        <translation>Zoombar webbsida, en ny mapp (*)</translation>
    </message>
    <message>
        <source>mosaic</source>
        <translation>mosaik</translation>
    </message>
    <message>
        <source>%1 mosaic</source>
        <translation>%1 mosaik</translation>
    </message>
</context>
<context>
    <name>ImageFileWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: there is no image to save.</source>
        <translation>Det gick inte att spara ”%1”: Det finns ingen bild att spara.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file name has no extension naming an image format, such as .jpg, .png or .bmp.</source>
        <translation>Det gick inte att spara ”%1”: Filnamnet saknar ett filnamnstillägg som anger ett bildformat, till exempel .jpg, .png eller .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image format &quot;%2&quot; is not supported. Use .jpg, .png or .bmp.</source>
        <translation>Det gick inte att spara ”%1”: Bildformatet ”%2” stöds inte. Använd .jpg, .png eller .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than the JPEG format allows (%4 pixels in each direction). Save it as PNG or BMP instead.</source>
        <translation>Det gick inte att spara ”%1”: Bilden är %2 x %3 pixlar, större än JPEG-formatet tillåter (%4 pixlar i varje riktning). Spara den som PNG eller BMP i stället.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is not enough memory to prepare the image for the %2 format.</source>
        <translation>Det gick inte att spara ”%1”: Det finns inte tillräckligt med minne för att förbereda bilden för %2-formatet.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Det gick inte att spara ”%1”: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image could not be encoded in the %2 format.</source>
        <translation>Det gick inte att spara ”%1”: Bilden kunde inte kodas i %2-formatet.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is no space left on the device.</source>
        <translation>Det gick inte att spara ”%1”: Det finns inget utrymme kvar på enheten.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file could not be written.</source>
        <translation>Det gick inte att spara ”%1”: Filen kunde inte skrivas.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than PNG readers accept (%4 pixels in each direction). Save it as BMP instead.</source>
        <translation>Det gick inte att spara ”%1”: bilden är %2 x %3 pixlar, större än PNG-läsare godtar (%4 pixlar i varje riktning). Spara den som BMP i stället.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than a BMP file holds. Save it as PNG instead.</source>
        <translation>Det gick inte att spara ”%1”: bilden är %2 x %3 pixlar, större än en BMP-fil rymmer. Spara den som PNG i stället.</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot; was cancelled.</source>
        <translation>Sparandet av ”%1” avbröts.</translation>
    </message>
</context>
<context>
    <name>ZoomablePageWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: a file or a folder with other files has that name. Choose a new or an empty folder.</source>
        <translation>Det gick inte att spara ”%1”: En fil eller en mapp med andra filer har det namnet. Välj en ny eller tom mapp.</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>IDS_CANCELLING</source>
        <translation>Avbryter…</translation>
    </message>
    <message>
        <source>IDS_PERCENT</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>IDS_PLEASE_WAIT</source>
        <translation>Vänta</translation>
    </message>
    <message>
        <source>IDS_PROGRESS</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>IDS_WAIT_GENERATING</source>
        <translation>Mosaiken skapas…</translation>
    </message>
    <message>
        <source>IDS_WAIT_SAVING</source>
        <translation>Sparar…</translation>
    </message>
    <message>
        <source>IDS_WAIT_READING</source>
        <translation>Läser bilden…</translation>
    </message>
    <message>
        <source>IDS_STOP_QUESTION</source>
        <translation>En uppgift pågår fortfarande. Avbryta den och stänga fönstret?</translation>
    </message>
    <message>
        <source>IDS_STOP_GENERATING_QUESTION</source>
        <translation>Mosaiken skapas fortfarande. Avbryta och stänga fönstret?</translation>
    </message>
    <message>
        <source>IDS_STOP_SAVING_QUESTION</source>
        <translation>Mosaiken sparas fortfarande. Avbryta sparandet och stänga fönstret? Filen skrivs inte.</translation>
    </message>
    <message>
        <source>IDS_STOP</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>IDS_CONTINUE</source>
        <translation>Fortsätt</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>IDS_PICTURE_MISSING</source>
        <translation>”%1” finns inte (längre).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_FILE</source>
        <translation>”%1” är ingen fil utan en mapp eller en enhet.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NO_PERMISSION</source>
        <translation>”%1” kan inte läsas: åtkomst nekad.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_PICTURE</source>
        <translation>”%1” är ingen bild (eller inte av ett slag som programmet läser).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_DAMAGED</source>
        <translation>”%1” är skadad: bilden kan inte avkodas.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE</source>
        <translation>”%1” är för stor: %2 x %3 pixlar är mer än den här datorn rymmer.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE_NO_SIZE</source>
        <translation>”%1” är för stor för vad den här datorn rymmer.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_INCOMPLETE</source>
        <translation>”%1” är ofullständig: slutet saknas, så nedre delen blir grå. Den kan ändå användas.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The project &quot;%1&quot; is damaged or is not a Tesselon project. Nothing was changed.</source>
        <translation>Projektet &quot;%1&quot; är skadat eller är inget Tesselon-projekt. Ingenting har ändrats.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was saved by a newer version of Tesselon and cannot be opened here. Nothing was changed.</source>
        <translation>Projektet &quot;%1&quot; har sparats av en nyare version av Tesselon och kan inte öppnas här. Ingenting har ändrats.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; cannot be opened: %2. Nothing was changed.</source>
        <translation>Projektet &quot;%1&quot; kan inte öppnas: %2. Ingenting har ändrats.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>filen finns inte</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is larger than a project can be (%2 MB). Nothing was changed.</source>
        <translation>Projektet &quot;%1&quot; är större än ett projekt får vara (%2 MB). Ingenting har ändrats.</translation>
    </message>
    <message>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>Projektet kunde inte sparas som &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… och %1 till</translation>
    </message>
    <message>
        <source>These files of the project &quot;%1&quot; were not found; it was opened without them:</source>
        <translation>Dessa filer i projektet &quot;%1&quot; hittades inte; det öppnades utan dem:</translation>
    </message>
</context>
</TS>
