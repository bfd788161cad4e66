<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>&amp;Velg bakgrunn</translation>
    </message>
    <message>
        <source>IDS_OPEN_TILE</source>
        <translation>Velg &amp;fliser</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>&amp;Lagre som...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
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
        <translation>&amp;Tilpass vinduet</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>&amp;Zoom inn</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zoom &amp;ut</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>&amp;Hjelp på nettet</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>&amp;Vanlige spørsmål om produktet</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>&amp;Kontakt kundeservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Endringene dine går tapt hvis du ikke lagrer dem.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;Ikke lagre</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Mosaikken kunne ikke lages: Den ville blitt for stor for minnet på denne datamaskinen. Lukk andre programmer og prøv igjen, eller gå tilbake og velg en mindre bakgrunn.</translation>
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
        <translation>Å&amp;pne prosjekt...</translation>
    </message>
    <message>
        <source>IDS_OPEN_RECENT</source>
        <translation>Nylig &amp;brukte</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT</source>
        <translation>Lagre p&amp;rosjekt</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_AS</source>
        <translation>Lagre prosjekt s&amp;om...</translation>
    </message>
    <message>
        <source>IDS_PROJECT_FILTER</source>
        <translation>Tesselon-prosjekter (*.tesselon)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_PROMPT</source>
        <translation>Prosjektet har endringer som ikke er lagret. De går tapt hvis du ikke lagrer dem.</translation>
    </message>
    <message>
        <source>IDS_SAVE_BOTH_PROMPT</source>
        <translation>Mosaikken og endringene i prosjektet går tapt hvis du ikke lagrer dem.</translation>
    </message>
</context>
<context>
    <name>IQBackgroundFrame</name>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>Velg &amp;bakgrunn</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>&amp;Neste</translation>
    </message>
    <message>
        <source>IDS_1_STEP</source>
        <translation>Trinn 1: Velg ett bilde som bakgrunn.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Kunne ikke åpne bildet.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>piksler</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_VIEW</source>
        <translation>Bakgrunnsbilde</translation>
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
        <translation>Trinn 2: Velg bildene til flisene. Minst 5 anbefales.</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>&amp;Tilbake</translation>
    </message>
    <message>
        <source>IDS_SELECT_TILES</source>
        <translation>V&amp;elg fliser</translation>
    </message>
    <message>
        <source>IDS_REMOVE_TILE</source>
        <translation>F&amp;jern valgte</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>&amp;Neste</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER</source>
        <translation>&amp;Legg til mappe</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER_TIP</source>
        <translation>Legger til bildene i en mappe og dens undermapper som fliser. Filer og mapper kan også slippes på listen.</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT</source>
        <translation>
            <numerusform>%n flis</numerusform>
            <numerusform>%n fliser</numerusform>
        </translation>
    </message>
    <message>
        <source>IDS_NO_PICTURES_FOUND</source>
        <translation>Fant ingen bilder i mappen eller undermappene.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_ACC_TILE_LIST</source>
        <translation>Flisbilder</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT_UNUSABLE</source>
        <translation>
            <numerusform>%1, %n ubrukelig</numerusform>
            <numerusform>%1, %n ubrukelige</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>IDS_NO_USABLE_TILE</source>
        <translation>
            <numerusform>Mosaikken kan ikke lages: den eneste flisen kan ikke brukes.</numerusform>
            <numerusform>Mosaikken kan ikke lages: ingen av de %n flisene kan brukes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQMontageFrame</name>
    <message>
        <source>IDS_FINAL_STEP</source>
        <translation>Siste trinn: Juster innstillingene og rammen for å lage en fantastisk mosaikk.</translation>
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
        <translation>Frimerke</translation>
    </message>
    <message>
        <source>IDS_FRAME_TORN</source>
        <translation>Revet papir</translation>
    </message>
    <message>
        <source>IDS_FRAME_BRUSHED</source>
        <translation>Penselstrøk</translation>
    </message>
    <message>
        <source>IDS_FRAME_SOFT</source>
        <translation>Myke kanter</translation>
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
        <translation>Sirkel</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_OUTDATED</source>
        <translation>Innstillingene er endret. Klikk på Generer for å bruke dem.</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST</source>
        <translation>Lagre også listen over fliser (&amp;CSV)</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST_TIP</source>
        <translation>Lagrer en CSV-fil med samme navn ved siden av mosaikken: bildet i hver celle med rad, kolonne og plassering i piksler.</translation>
    </message>
    <message>
        <source>IDS_LEAVE_PHOTO_OUT</source>
        <translation>&amp;Utelat dette bildet</translation>
    </message>
    <message>
        <source>IDS_SHOW_IN_FOLDER</source>
        <translation>Vis i &amp;mappe</translation>
    </message>
    <message>
        <source>IDS_TILES_CHANGED</source>
        <translation>Bilder utelatt. Klikk på Generer for å bruke endringen.</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>IDS_TILE</source>
        <translation>R&amp;utenett</translation>
    </message>
    <message>
        <source>IDS_INTERLACE</source>
        <translation>F&amp;orskjøvet</translation>
    </message>
    <message>
        <source>IDS_COLUMN</source>
        <translation>&amp;Antall kolonner:</translation>
    </message>
    <message>
        <source>IDS_TILE_SIZE</source>
        <translation>F&amp;lisstørrelse:</translation>
    </message>
    <message>
        <source>IDS_MACTH_COLOR</source>
        <translation>Til&amp;pass farge</translation>
    </message>
    <message>
        <source>IDS_MONATGE_TIPS</source>
        <translation>Klikk på Generer for å bruke innstillingene dine</translation>
    </message>
    <message>
        <source>IDS_CREATE</source>
        <translation>Ge&amp;nerer</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>Til&amp;bake</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Lagre &amp;som</translation>
    </message>
    <message>
        <source>IDS_STARTOVER</source>
        <translation>N&amp;y mosaikk</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>piksler</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Endringene dine går tapt hvis du ikke lagrer dem.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;Ikke lagre</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Mosaikken kunne ikke lages: Den ville blitt høyere eller bredere enn 65 535 piksler, mer enn en bildefil kan romme. Prøv færre kolonner eller en mindre flisstørrelse.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_MEMORY</source>
        <translation>Mosaikken kunne ikke lages: Den ville blitt for stor for minnet på denne datamaskinen. Prøv færre kolonner eller en mindre flisstørrelse.</translation>
    </message>
    <message>
        <source>IDS_TINT_STRENGTH</source>
        <translation>Far&amp;gestyrke:</translation>
    </message>
    <message>
        <source>IDS_TILE_CHOICE</source>
        <translation>Flisvalg:</translation>
    </message>
    <message>
        <source>IDS_RANDOM</source>
        <translation>T&amp;ilfeldig</translation>
    </message>
    <message>
        <source>IDS_BY_COLOR</source>
        <translation>&amp;Etter farge</translation>
    </message>
    <message>
        <source>IDS_REPEAT_DISTANCE</source>
        <translation>G&amp;jentakelsesavstand:</translation>
    </message>
    <message>
        <source>IDS_MAX_USES</source>
        <translation>&amp;Maks. bruk per flis:</translation>
    </message>
    <message>
        <source>IDS_NO_LIMIT</source>
        <translation>Ingen grense</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO</source>
        <translation>Bru&amp;k hvert bilde</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO_TIP</source>
        <translation>Hvert bilde vises minst én gang, hvert i cellen der det passer best. Det krever minst like mange celler som bilder; med færre viser hver celle et ulikt bilde.</translation>
    </message>
    <message>
        <source>IDS_LIVE</source>
        <translation>S&amp;traks</translation>
    </message>
    <message>
        <source>IDS_LIVE_TIP</source>
        <translation>Viser den nye mosaikken så snart et valg endres, uten å trykke Generer: først en rask forhåndsvisning, så hele mosaikken.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_TOO_LARGE_FILE_FIRST</source>
        <translation>Mosaikken kunne ikke lages: Bakgrunnen er så høy i forhold til bredden at mosaikken ville blitt høyere enn 65 535 piksler, mer enn en bildefil kan romme. Gå tilbake og velg en bakgrunn med mindre ekstreme proporsjoner.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_TILE</source>
        <translation>Mosaikken kunne ikke lages: Det finnes ikke noe flisbilde å bruke. Velg flisbilder på flissiden.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_BACKGROUND</source>
        <translation>Mosaikken kunne ikke lages: Bakgrunnsbildet kan ikke leses. Gå tilbake til første trinn og velg en annen bakgrunn.</translation>
    </message>
    <message>
        <source>IDS_DPI</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>IDS_DPI_TIP</source>
        <translation>Utskriftsoppløsning i punkter per tomme; den lagres i bildefilen</translation>
    </message>
    <message>
        <source>IDS_PRINT_SIZE</source>
        <translation>Utskrift: %1 x %2 %3, flis %4 %3</translation>
    </message>
    <message>
        <source>IDS_SMALL_TILES_WARNING</source>
        <translation>Flisene blir skrevet ut mindre enn %1</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PIX</source>
        <translation>Blir %1 x %2 piksler</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PRINT_SIZE</source>
        <translation>Skrives ut i %1 x %2 %3, flis %4 %3</translation>
    </message>
    <message>
        <source>IDS_PLANNED_TIP</source>
        <translation>Det de gjeldende innstillingene vil lage. Klikk på Generer for å lage det.</translation>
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
        <translation>Utskriftsoppløsning</translation>
    </message>
    <message>
        <source>IDS_ACC_ZOOM</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>IDS_ACC_MOSAIC_VIEW</source>
        <translation>Mosaikk</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_THUMBNAIL</source>
        <translation>Bakgrunnsbilde</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE</source>
        <translation>Si&amp;deforhold:</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE_TIP</source>
        <translation>Flisenes proporsjoner. Flisstørrelsen bestemmer bredden; høyden følger av formen.</translation>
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
        <translation>Som flisene</translation>
    </message>
    <message>
        <source>IDS_SHAPE_RESOLVED_TIP</source>
        <translation>Formen de fleste av flisene dine har</translation>
    </message>
    <message>
        <source>IDS_CROP</source>
        <translation>Beskj&amp;æring:</translation>
    </message>
    <message>
        <source>IDS_CROP_TIP</source>
        <translation>Hvilken del av hvert bilde flisen beholder:
Midten: midten
Detaljer: delen med mest detaljer og farge
Ansikter: ansiktene hele; uten ansikter som Detaljer</translation>
    </message>
    <message>
        <source>IDS_CROP_CENTRE</source>
        <translation>Midten</translation>
    </message>
    <message>
        <source>IDS_CROP_DETAIL</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>IDS_CROP_FACES</source>
        <translation>Ansikter</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Åpne fil</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;All images(*.jpg *.jpeg *.png *.bmp )</source>
        <translation>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;Alle bilder(*.jpg *.jpeg *.png *.bmp )</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Lagre fil</translation>
    </message>
    <message>
        <source>Add Folder of Tiles</source>
        <translation>Legg til mappe med fliser</translation>
    </message>
    <message>
        <source>All pictures this program reads (%1)</source>
        <translation>Alle bilder dette programmet leser (%1)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG-bilde (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-bilde (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>BMP-bilde (*.bmp)</translation>
    </message>
    <message>
        <source>All images (*.jpg *.jpeg *.png *.bmp)</source>
        <translation>Alle bilder (*.jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Zoomable web page, a new folder (*)</source>
        <translation>Zoombar nettside, en ny mappe (*)</translation>
    </message>
    <message>
        <source>mosaic</source>
        <translation>mosaikk</translation>
    </message>
    <message>
        <source>%1 mosaic</source>
        <translation>%1 mosaikk</translation>
    </message>
</context>
<context>
    <name>ImageFileWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: there is no image to save.</source>
        <translation>Kunne ikke lagre «%1»: Det finnes ikke noe bilde å lagre.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file name has no extension naming an image format, such as .jpg, .png or .bmp.</source>
        <translation>Kunne ikke lagre «%1»: Filnavnet har ingen filtype som angir et bildeformat, for eksempel .jpg, .png eller .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image format &quot;%2&quot; is not supported. Use .jpg, .png or .bmp.</source>
        <translation>Kunne ikke lagre «%1»: Bildeformatet «%2» støttes ikke. Bruk .jpg, .png eller .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than the JPEG format allows (%4 pixels in each direction). Save it as PNG or BMP instead.</source>
        <translation>Kunne ikke lagre «%1»: Bildet er %2 x %3 piksler, større enn JPEG-formatet tillater (%4 piksler i hver retning). Lagre det som PNG eller BMP i stedet.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is not enough memory to prepare the image for the %2 format.</source>
        <translation>Kunne ikke lagre «%1»: Det er ikke nok minne til å klargjøre bildet for %2-formatet.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Kunne ikke lagre «%1»: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image could not be encoded in the %2 format.</source>
        <translation>Kunne ikke lagre «%1»: Bildet kunne ikke kodes i %2-formatet.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is no space left on the device.</source>
        <translation>Kunne ikke lagre «%1»: Det er ikke mer ledig plass på enheten.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file could not be written.</source>
        <translation>Kunne ikke lagre «%1»: Filen kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than PNG readers accept (%4 pixels in each direction). Save it as BMP instead.</source>
        <translation>Kunne ikke lagre «%1»: bildet er %2 x %3 piksler, større enn PNG-lesere godtar (%4 piksler i hver retning). Lagre det som BMP i stedet.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than a BMP file holds. Save it as PNG instead.</source>
        <translation>Kunne ikke lagre «%1»: bildet er %2 x %3 piksler, større enn en BMP-fil kan romme. Lagre det som PNG i stedet.</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot; was cancelled.</source>
        <translation>Lagringen av «%1» ble avbrutt.</translation>
    </message>
</context>
<context>
    <name>ZoomablePageWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: a file or a folder with other files has that name. Choose a new or an empty folder.</source>
        <translation>Kunne ikke lagre «%1»: En fil eller en mappe med andre filer har det navnet. Velg en ny eller tom mappe.</translation>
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
        <translation>Vent litt</translation>
    </message>
    <message>
        <source>IDS_PROGRESS</source>
        <translation>Fremdrift</translation>
    </message>
    <message>
        <source>IDS_WAIT_GENERATING</source>
        <translation>Lager mosaikken…</translation>
    </message>
    <message>
        <source>IDS_WAIT_SAVING</source>
        <translation>Lagrer…</translation>
    </message>
    <message>
        <source>IDS_WAIT_READING</source>
        <translation>Leser bildet…</translation>
    </message>
    <message>
        <source>IDS_STOP_QUESTION</source>
        <translation>En oppgave kjører fortsatt. Stoppe den og lukke vinduet?</translation>
    </message>
    <message>
        <source>IDS_STOP_GENERATING_QUESTION</source>
        <translation>Mosaikken lages fortsatt. Stoppe og lukke vinduet?</translation>
    </message>
    <message>
        <source>IDS_STOP_SAVING_QUESTION</source>
        <translation>Mosaikken lagres fortsatt. Stoppe lagringen og lukke vinduet? Filen blir ikke skrevet.</translation>
    </message>
    <message>
        <source>IDS_STOP</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>IDS_CONTINUE</source>
        <translation>Fortsett</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>IDS_PICTURE_MISSING</source>
        <translation>«%1» finnes ikke (lenger).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_FILE</source>
        <translation>«%1» er ikke en fil, men en mappe eller en enhet.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NO_PERMISSION</source>
        <translation>«%1» kan ikke leses: tilgang nektet.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_PICTURE</source>
        <translation>«%1» er ikke et bilde (eller ikke en type dette programmet leser).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_DAMAGED</source>
        <translation>«%1» er skadet: bildet kan ikke dekodes.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE</source>
        <translation>«%1» er for stort: %2 x %3 piksler er mer enn denne datamaskinen kan romme.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE_NO_SIZE</source>
        <translation>«%1» er for stort for det denne datamaskinen kan romme.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_INCOMPLETE</source>
        <translation>«%1» er ufullstendig: slutten mangler, så den nederste delen er grå. Det kan fortsatt brukes.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The project &quot;%1&quot; is damaged or is not a Tesselon project. Nothing was changed.</source>
        <translation>Prosjektet «%1» er skadet eller er ikke et Tesselon-prosjekt. Ingenting ble endret.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was saved by a newer version of Tesselon and cannot be opened here. Nothing was changed.</source>
        <translation>Prosjektet «%1» ble lagret av en nyere versjon av Tesselon og kan ikke åpnes her. Ingenting ble endret.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; cannot be opened: %2. Nothing was changed.</source>
        <translation>Prosjektet «%1» kan ikke åpnes: %2. Ingenting ble endret.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>filen finnes ikke</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is larger than a project can be (%2 MB). Nothing was changed.</source>
        <translation>Prosjektet «%1» er større enn et prosjekt kan være (%2 MB). Ingenting ble endret.</translation>
    </message>
    <message>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>Prosjektet kunne ikke lagres som «%1»: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… og %1 til</translation>
    </message>
    <message>
        <source>These files of the project &quot;%1&quot; were not found; it was opened without them:</source>
        <translation>Disse filene i prosjektet «%1» ble ikke funnet; det ble åpnet uten dem:</translation>
    </message>
</context>
</TS>
