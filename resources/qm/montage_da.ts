<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>&amp;Vælg baggrund</translation>
    </message>
    <message>
        <source>IDS_OPEN_TILE</source>
        <translation>Vælg &amp;fliser</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>&amp;Gem som...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>&amp;Faktisk størrelse</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>&amp;Tilpas til vinduet</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>&amp;Zoom ind</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zoom &amp;ud</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>&amp;Onlinehjælp</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Ofte &amp;stillede spørgsmål om produktet</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>&amp;Kontakt kundeservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>O&amp;m</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Dine ændringer går tabt, hvis du ikke gemmer dem.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>Gem &amp;ikke</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Mosaikken kunne ikke oprettes: Den ville være for stor til denne computers hukommelse. Luk andre programmer, og prøv igen, eller gå tilbage, og vælg en mindre baggrund.</translation>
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
        <translation>H</translation>
    </message>
    <message>
        <source>IDS_OPEN_PROJECT</source>
        <translation>Å&amp;bn projekt...</translation>
    </message>
    <message>
        <source>IDS_OPEN_RECENT</source>
        <translation>Åbn &amp;seneste</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT</source>
        <translation>Gem &amp;projekt</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_AS</source>
        <translation>Gem projekt s&amp;om...</translation>
    </message>
    <message>
        <source>IDS_PROJECT_FILTER</source>
        <translation>Tesselon-projekter (*.tesselon)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_PROMPT</source>
        <translation>Projektet har ændringer, der ikke er gemt. De går tabt, hvis du ikke gemmer dem.</translation>
    </message>
    <message>
        <source>IDS_SAVE_BOTH_PROMPT</source>
        <translation>Mosaikken og ændringerne i projektet går tabt, hvis du ikke gemmer dem.</translation>
    </message>
</context>
<context>
    <name>IQBackgroundFrame</name>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>Vælg &amp;baggrund</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>&amp;Næste</translation>
    </message>
    <message>
        <source>IDS_1_STEP</source>
        <translation>Trin 1: Vælg ét billede som baggrund.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Billedet kunne ikke åbnes.</translation>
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
        <translation>Baggrundsbillede</translation>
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
        <translation>Ramme</translation>
    </message>
    <message>
        <source>IDS_2_STEP</source>
        <translation>Trin 2: Vælg billederne til fliserne. Mindst 5 anbefales.</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>&amp;Tilbage</translation>
    </message>
    <message>
        <source>IDS_SELECT_TILES</source>
        <translation>V&amp;ælg fliser</translation>
    </message>
    <message>
        <source>IDS_REMOVE_TILE</source>
        <translation>F&amp;jern valgte</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>&amp;Næste</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER</source>
        <translation>Tilføj &amp;mappe</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER_TIP</source>
        <translation>Tilføjer billederne i en mappe og dens undermapper som fliser. Filer og mapper kan også trækkes ind på listen.</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT</source>
        <translation>
            <numerusform>%n flise</numerusform>
            <numerusform>%n fliser</numerusform>
        </translation>
    </message>
    <message>
        <source>IDS_NO_PICTURES_FOUND</source>
        <translation>Der blev ikke fundet nogen billeder i mappen eller dens undermapper.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_ACC_TILE_LIST</source>
        <translation>Flisebilleder</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT_UNUSABLE</source>
        <translation>
            <numerusform>%1, %n ubrugelig</numerusform>
            <numerusform>%1, %n ubrugelige</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>IDS_NO_USABLE_TILE</source>
        <translation>
            <numerusform>Mosaikken kan ikke laves: den eneste flise kan ikke bruges.</numerusform>
            <numerusform>Mosaikken kan ikke laves: ingen af de %n fliser kan bruges.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQMontageFrame</name>
    <message>
        <source>IDS_FINAL_STEP</source>
        <translation>Sidste trin: Juster indstillinger og ramme for at lave en fantastisk mosaik.</translation>
    </message>
    <message>
        <source>IDS_FRAME</source>
        <translation>&amp;Rammer:</translation>
    </message>
    <message>
        <source>IDS_FRAME_NONE</source>
        <translation>Ingen ramme</translation>
    </message>
    <message>
        <source>IDS_FRAME_STAMP</source>
        <translation>Frimærke</translation>
    </message>
    <message>
        <source>IDS_FRAME_TORN</source>
        <translation>Revet papir</translation>
    </message>
    <message>
        <source>IDS_FRAME_BRUSHED</source>
        <translation>Penselstrøg</translation>
    </message>
    <message>
        <source>IDS_FRAME_SOFT</source>
        <translation>Bløde kanter</translation>
    </message>
    <message>
        <source>IDS_FRAME_SCALLOPED</source>
        <translation>Bølgekant</translation>
    </message>
    <message>
        <source>IDS_FRAME_SQUARES</source>
        <translation>Firkanter</translation>
    </message>
    <message>
        <source>IDS_FRAME_CLOUD</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>IDS_FRAME_CIRCLE</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_OUTDATED</source>
        <translation>Indstillingerne er ændret. Klik på Opret for at anvende dem.</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST</source>
        <translation>Gem også listen over fliser (&amp;CSV)</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST_TIP</source>
        <translation>Gemmer en CSV-fil med samme navn ved siden af mosaikken: fotoet i hver celle med række, kolonne og placering i pixels.</translation>
    </message>
    <message>
        <source>IDS_LEAVE_PHOTO_OUT</source>
        <translation>&amp;Udelad dette foto</translation>
    </message>
    <message>
        <source>IDS_SHOW_IN_FOLDER</source>
        <translation>Vis i &amp;mappe</translation>
    </message>
    <message>
        <source>IDS_TILES_CHANGED</source>
        <translation>Fotos udeladt. Klik på Opret for at anvende.</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Tilstand:</translation>
    </message>
    <message>
        <source>IDS_TILE</source>
        <translation>&amp;Gitter</translation>
    </message>
    <message>
        <source>IDS_INTERLACE</source>
        <translation>F&amp;orskudt</translation>
    </message>
    <message>
        <source>IDS_COLUMN</source>
        <translation>&amp;Antal kolonner:</translation>
    </message>
    <message>
        <source>IDS_TILE_SIZE</source>
        <translation>Flisest&amp;ørrelse:</translation>
    </message>
    <message>
        <source>IDS_MACTH_COLOR</source>
        <translation>&amp;Tilpas farve</translation>
    </message>
    <message>
        <source>IDS_MONATGE_TIPS</source>
        <translation>Klik på Opret for at anvende dine indstillinger</translation>
    </message>
    <message>
        <source>IDS_CREATE</source>
        <translation>O&amp;pret</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>Til&amp;bage</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Ge&amp;m som</translation>
    </message>
    <message>
        <source>IDS_STARTOVER</source>
        <translation>N&amp;y mosaik</translation>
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
        <translation>Dine ændringer går tabt, hvis du ikke gemmer dem.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>Gem &amp;ikke</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Mosaikken kunne ikke oprettes: Den ville blive højere eller bredere end 65.535 pixel, mere end en billedfil kan rumme. Prøv med færre kolonner eller en mindre flisestørrelse.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_MEMORY</source>
        <translation>Mosaikken kunne ikke oprettes: Den ville være for stor til denne computers hukommelse. Prøv med færre kolonner eller en mindre flisestørrelse.</translation>
    </message>
    <message>
        <source>IDS_TINT_STRENGTH</source>
        <translation>To&amp;nestyrke:</translation>
    </message>
    <message>
        <source>IDS_TILE_CHOICE</source>
        <translation>Valg af fliser:</translation>
    </message>
    <message>
        <source>IDS_RANDOM</source>
        <translation>T&amp;ilfældigt</translation>
    </message>
    <message>
        <source>IDS_BY_COLOR</source>
        <translation>&amp;Efter farve</translation>
    </message>
    <message>
        <source>IDS_REPEAT_DISTANCE</source>
        <translation>Gentagel&amp;sesafstand:</translation>
    </message>
    <message>
        <source>IDS_MAX_USES</source>
        <translation>Ma&amp;ks. brug pr. flise:</translation>
    </message>
    <message>
        <source>IDS_NO_LIMIT</source>
        <translation>Ingen grænse</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO</source>
        <translation>Br&amp;ug hvert foto</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO_TIP</source>
        <translation>Hvert foto vises mindst én gang, hvert i den celle, hvor det passer bedst. Det kræver mindst lige så mange celler som fotos; med færre viser hver celle et forskelligt foto.</translation>
    </message>
    <message>
        <source>IDS_LIVE</source>
        <translation>&amp;Live</translation>
    </message>
    <message>
        <source>IDS_LIVE_TIP</source>
        <translation>Viser den nye mosaik, så snart en indstilling ændres, uden at du trykker på Opret: først en hurtig forhåndsvisning, derefter hele mosaikken.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_TOO_LARGE_FILE_FIRST</source>
        <translation>Mosaikken kunne ikke oprettes: Baggrunden er så høj i forhold til sin bredde, at mosaikken ville blive højere end 65.535 pixel, mere end en billedfil kan rumme. Gå tilbage, og vælg en baggrund med mindre ekstreme proportioner.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_TILE</source>
        <translation>Mosaikken kunne ikke oprettes: Der er intet flisebillede at bruge. Vælg flisebilleder på flisesiden.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_BACKGROUND</source>
        <translation>Mosaikken kunne ikke oprettes: Baggrundsbilledet kan ikke læses. Gå tilbage til første trin, og vælg en anden baggrund.</translation>
    </message>
    <message>
        <source>IDS_DPI</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>IDS_DPI_TIP</source>
        <translation>Udskriftsopløsning i punkter pr. tomme; den gemmes i billedfilen</translation>
    </message>
    <message>
        <source>IDS_PRINT_SIZE</source>
        <translation>Udskrift: %1 x %2 %3, flise %4 %3</translation>
    </message>
    <message>
        <source>IDS_SMALL_TILES_WARNING</source>
        <translation>Fliserne bliver mindre end %1 på udskriften</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PIX</source>
        <translation>Bliver %1 x %2 pixel</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PRINT_SIZE</source>
        <translation>Udskrives i %1 x %2 %3, flise %4 %3</translation>
    </message>
    <message>
        <source>IDS_PLANNED_TIP</source>
        <translation>Det, de nuværende indstillinger vil lave. Klik på Opret for at lave det.</translation>
    </message>
    <message>
        <source>IDS_CM</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>IDS_INCH</source>
        <translation>tommer</translation>
    </message>
    <message>
        <source>IDS_ACC_RESOLUTION</source>
        <translation>Udskriftsopløsning</translation>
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
        <translation>Baggrundsbillede</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE</source>
        <translation>Si&amp;deforhold:</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE_TIP</source>
        <translation>Flisernes proportioner. Flisestørrelsen bestemmer bredden; højden følger af formen.</translation>
    </message>
    <message>
        <source>IDS_SHAPE_SQUARE</source>
        <translation>Kvadratisk</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LANDSCAPE</source>
        <translation>%1 liggende</translation>
    </message>
    <message>
        <source>IDS_SHAPE_PORTRAIT</source>
        <translation>%1 stående</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LIKE_TILES</source>
        <translation>Som fliserne</translation>
    </message>
    <message>
        <source>IDS_SHAPE_RESOLVED_TIP</source>
        <translation>Den form, de fleste af dine fliser har</translation>
    </message>
    <message>
        <source>IDS_CROP</source>
        <translation>Besk&amp;æring:</translation>
    </message>
    <message>
        <source>IDS_CROP_TIP</source>
        <translation>Hvilken del af hvert foto flisen beholder:
Midte: midten
Detaljer: delen med flest detaljer og farver
Ansigter: ansigterne hele; uden ansigter som Detaljer</translation>
    </message>
    <message>
        <source>IDS_CROP_CENTRE</source>
        <translation>Midte</translation>
    </message>
    <message>
        <source>IDS_CROP_DETAIL</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>IDS_CROP_FACES</source>
        <translation>Ansigter</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Åbn fil</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;All images(*.jpg *.jpeg *.png *.bmp )</source>
        <translation>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;Alle billeder(*.jpg *.jpeg *.png *.bmp )</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Gem fil</translation>
    </message>
    <message>
        <source>Add Folder of Tiles</source>
        <translation>Tilføj mappe med fliser</translation>
    </message>
    <message>
        <source>All pictures this program reads (%1)</source>
        <translation>Alle billeder, dette program læser (%1)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG-billede (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-billede (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>BMP-billede (*.bmp)</translation>
    </message>
    <message>
        <source>All images (*.jpg *.jpeg *.png *.bmp)</source>
        <translation>Alle billeder (*.jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Zoomable web page, a new folder (*)</source>
        <translation>Zoombar webside, en ny mappe (*)</translation>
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
        <translation>&quot;%1&quot; kunne ikke gemmes: Der er intet billede at gemme.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file name has no extension naming an image format, such as .jpg, .png or .bmp.</source>
        <translation>&quot;%1&quot; kunne ikke gemmes: Filnavnet har ingen filtype, der angiver et billedformat, som f.eks. .jpg, .png eller .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image format &quot;%2&quot; is not supported. Use .jpg, .png or .bmp.</source>
        <translation>&quot;%1&quot; kunne ikke gemmes: Billedformatet &quot;%2&quot; understøttes ikke. Brug .jpg, .png eller .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than the JPEG format allows (%4 pixels in each direction). Save it as PNG or BMP instead.</source>
        <translation>&quot;%1&quot; kunne ikke gemmes: Billedet er %2 x %3 pixel, hvilket er større end JPEG-formatet tillader (%4 pixel i hver retning). Gem det i stedet som PNG eller BMP.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is not enough memory to prepare the image for the %2 format.</source>
        <translation>&quot;%1&quot; kunne ikke gemmes: Der er ikke nok hukommelse til at forberede billedet til %2-formatet.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; kunne ikke gemmes: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image could not be encoded in the %2 format.</source>
        <translation>&quot;%1&quot; kunne ikke gemmes: Billedet kunne ikke kodes i %2-formatet.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is no space left on the device.</source>
        <translation>&quot;%1&quot; kunne ikke gemmes: Der er ikke mere plads på enheden.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file could not be written.</source>
        <translation>&quot;%1&quot; kunne ikke gemmes: Filen kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than PNG readers accept (%4 pixels in each direction). Save it as BMP instead.</source>
        <translation>Kunne ikke gemme &quot;%1&quot;: billedet er %2 x %3 pixel, større end PNG-læsere accepterer (%4 pixel i hver retning). Gem det som BMP i stedet.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than a BMP file holds. Save it as PNG instead.</source>
        <translation>Kunne ikke gemme &quot;%1&quot;: billedet er %2 x %3 pixel, større end en BMP-fil kan rumme. Gem det som PNG i stedet.</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot; was cancelled.</source>
        <translation>Gemningen af &quot;%1&quot; blev annulleret.</translation>
    </message>
</context>
<context>
    <name>ZoomablePageWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: a file or a folder with other files has that name. Choose a new or an empty folder.</source>
        <translation>&quot;%1&quot; kunne ikke gemmes: En fil eller en mappe med andre filer har det navn. Vælg en ny eller tom mappe.</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>IDS_CANCELLING</source>
        <translation>Annullerer…</translation>
    </message>
    <message>
        <source>IDS_PERCENT</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>IDS_PLEASE_WAIT</source>
        <translation>Vent venligst</translation>
    </message>
    <message>
        <source>IDS_PROGRESS</source>
        <translation>Fremskridt</translation>
    </message>
    <message>
        <source>IDS_WAIT_GENERATING</source>
        <translation>Mosaikken laves…</translation>
    </message>
    <message>
        <source>IDS_WAIT_SAVING</source>
        <translation>Gemmer…</translation>
    </message>
    <message>
        <source>IDS_WAIT_READING</source>
        <translation>Læser billedet…</translation>
    </message>
    <message>
        <source>IDS_STOP_QUESTION</source>
        <translation>En opgave kører stadig. Stop den og luk vinduet?</translation>
    </message>
    <message>
        <source>IDS_STOP_GENERATING_QUESTION</source>
        <translation>Mosaikken er stadig ved at blive lavet. Stop og luk vinduet?</translation>
    </message>
    <message>
        <source>IDS_STOP_SAVING_QUESTION</source>
        <translation>Mosaikken er stadig ved at blive gemt. Stop gemningen og luk vinduet? Filen bliver ikke skrevet.</translation>
    </message>
    <message>
        <source>IDS_STOP</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>IDS_CONTINUE</source>
        <translation>Fortsæt</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>IDS_PICTURE_MISSING</source>
        <translation>»%1« findes ikke (længere).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_FILE</source>
        <translation>»%1« er ikke en fil, men en mappe eller en enhed.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NO_PERMISSION</source>
        <translation>»%1« kan ikke læses: adgang nægtet.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_PICTURE</source>
        <translation>»%1« er ikke et billede (eller ikke en slags, dette program læser).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_DAMAGED</source>
        <translation>»%1« er beskadiget: billedet kan ikke afkodes.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE</source>
        <translation>»%1« er for stort: %2 x %3 pixel er mere, end denne computer kan rumme.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE_NO_SIZE</source>
        <translation>»%1« er for stort til det, denne computer kan rumme.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_INCOMPLETE</source>
        <translation>»%1« er ufuldstændigt: slutningen mangler, så den nederste del er grå. Det kan stadig bruges.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The project &quot;%1&quot; is damaged or is not a Tesselon project. Nothing was changed.</source>
        <translation>Projektet &quot;%1&quot; er beskadiget eller er ikke et Tesselon-projekt. Intet er ændret.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was saved by a newer version of Tesselon and cannot be opened here. Nothing was changed.</source>
        <translation>Projektet &quot;%1&quot; er gemt med en nyere version af Tesselon og kan ikke åbnes her. Intet er ændret.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; cannot be opened: %2. Nothing was changed.</source>
        <translation>Projektet &quot;%1&quot; kan ikke åbnes: %2. Intet er ændret.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>filen findes ikke</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is larger than a project can be (%2 MB). Nothing was changed.</source>
        <translation>Projektet &quot;%1&quot; er større, end et projekt må være (%2 MB). Intet er ændret.</translation>
    </message>
    <message>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>Projektet kunne ikke gemmes som &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… og %1 mere</translation>
    </message>
    <message>
        <source>These files of the project &quot;%1&quot; were not found; it was opened without them:</source>
        <translation>Disse filer i projektet &quot;%1&quot; blev ikke fundet; det blev åbnet uden dem:</translation>
    </message>
</context>
</TS>
