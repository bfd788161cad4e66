<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>&amp;Επιλογή φόντου</translation>
    </message>
    <message>
        <source>IDS_OPEN_TILE</source>
        <translation>Επιλογή &amp;πλακιδίων</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>&amp;Αποθήκευση ως...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>&amp;Πραγματικό μέγεθος</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Προσαρμογή &amp;στο παράθυρο</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>&amp;Μεγέθυνση</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Σμ&amp;ίκρυνση</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>&amp;Ηλεκτρονική βοήθεια</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>&amp;Συχνές ερωτήσεις για το προϊόν</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>&amp;Επικοινωνία με την εξυπηρέτηση πελατών</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>&amp;Πληροφορίες</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Οι αλλαγές σας θα χαθούν αν δεν τις αποθηκεύσετε.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Αποθήκευση</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Άκυρο</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;Χωρίς αποθήκευση</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του μωσαϊκού: θα ήταν πολύ μεγάλο για τη μνήμη αυτού του υπολογιστή. Κλείστε άλλα προγράμματα και δοκιμάστε ξανά ή επιστρέψτε και επιλέξτε μικρότερο φόντο.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>IDS_FILE_MNEMONIC</source>
        <translation>Α</translation>
    </message>
    <message>
        <source>IDS_VIEW_MNEMONIC</source>
        <translation>Π</translation>
    </message>
    <message>
        <source>IDS_HELP_MNEMONIC</source>
        <translation>Β</translation>
    </message>
    <message>
        <source>IDS_OPEN_PROJECT</source>
        <translation>Άν&amp;οιγμα έργου...</translation>
    </message>
    <message>
        <source>IDS_OPEN_RECENT</source>
        <translation>Πρόσ&amp;φατα έργα</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT</source>
        <translation>Αποθήκευση έ&amp;ργου</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_AS</source>
        <translation>Αποθήκευση έργου &amp;ως...</translation>
    </message>
    <message>
        <source>IDS_PROJECT_FILTER</source>
        <translation>Έργα Tesselon (*.tesselon)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_PROMPT</source>
        <translation>Το έργο έχει αλλαγές που δεν έχουν αποθηκευτεί. Θα χαθούν αν δεν τις αποθηκεύσετε.</translation>
    </message>
    <message>
        <source>IDS_SAVE_BOTH_PROMPT</source>
        <translation>Το μωσαϊκό και οι αλλαγές του έργου θα χαθούν αν δεν τα αποθηκεύσετε.</translation>
    </message>
</context>
<context>
    <name>IQBackgroundFrame</name>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>&amp;Επιλογή φόντου</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>Επ&amp;όμενο</translation>
    </message>
    <message>
        <source>IDS_1_STEP</source>
        <translation>Βήμα 1: Επιλέξτε μία εικόνα ως φόντο.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα της εικόνας.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>εικονοστοιχεία</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_VIEW</source>
        <translation>Εικόνα φόντου</translation>
    </message>
    <message>
        <source>IDS_ACC_ZOOM</source>
        <translation>Ζουμ</translation>
    </message>
</context>
<context>
    <name>IQTilesFrame</name>
    <message>
        <source>Frame</source>
        <translation>Πλαίσιο</translation>
    </message>
    <message>
        <source>IDS_2_STEP</source>
        <translation>Βήμα 2: Επιλέξτε τις εικόνες για τα πλακίδια. Συνιστώνται τουλάχιστον 5.</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>Π&amp;ίσω</translation>
    </message>
    <message>
        <source>IDS_SELECT_TILES</source>
        <translation>&amp;Επιλογή πλακιδίων</translation>
    </message>
    <message>
        <source>IDS_REMOVE_TILE</source>
        <translation>Αφαί&amp;ρεση επιλεγμένων</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>Επ&amp;όμενο</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER</source>
        <translation>Προσθήκη &amp;φακέλου</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER_TIP</source>
        <translation>Προσθέτει ως πλακίδια τις εικόνες ενός φακέλου και των υποφακέλων του. Μπορείτε επίσης να αποθέσετε αρχεία και φακέλους στη λίστα.</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT</source>
        <translation>
            <numerusform>%n πλακίδιο</numerusform>
            <numerusform>%n πλακίδια</numerusform>
        </translation>
    </message>
    <message>
        <source>IDS_NO_PICTURES_FOUND</source>
        <translation>Δεν βρέθηκαν εικόνες στον φάκελο ή στους υποφακέλους του.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>IDS_ACC_TILE_LIST</source>
        <translation>Εικόνες πλακιδίων</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT_UNUSABLE</source>
        <translation>
            <numerusform>%1, %n άχρηστο</numerusform>
            <numerusform>%1, %n άχρηστα</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>IDS_NO_USABLE_TILE</source>
        <translation>
            <numerusform>Το μωσαϊκό δεν μπορεί να δημιουργηθεί: το μόνο πλακίδιο δεν μπορεί να χρησιμοποιηθεί.</numerusform>
            <numerusform>Το μωσαϊκό δεν μπορεί να δημιουργηθεί: κανένα από τα %n πλακίδια δεν μπορεί να χρησιμοποιηθεί.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQMontageFrame</name>
    <message>
        <source>IDS_FINAL_STEP</source>
        <translation>Τελικό βήμα: Προσαρμόστε τις ρυθμίσεις και το πλαίσιο για να δημιουργήσετε ένα φανταστικό μωσαϊκό.</translation>
    </message>
    <message>
        <source>IDS_FRAME</source>
        <translation>Π&amp;λαίσια:</translation>
    </message>
    <message>
        <source>IDS_FRAME_NONE</source>
        <translation>Χωρίς πλαίσιο</translation>
    </message>
    <message>
        <source>IDS_FRAME_STAMP</source>
        <translation>Γραμματόσημο</translation>
    </message>
    <message>
        <source>IDS_FRAME_TORN</source>
        <translation>Σκισμένο χαρτί</translation>
    </message>
    <message>
        <source>IDS_FRAME_BRUSHED</source>
        <translation>Πινελιές</translation>
    </message>
    <message>
        <source>IDS_FRAME_SOFT</source>
        <translation>Απαλές άκρες</translation>
    </message>
    <message>
        <source>IDS_FRAME_SCALLOPED</source>
        <translation>Κυματιστή άκρη</translation>
    </message>
    <message>
        <source>IDS_FRAME_SQUARES</source>
        <translation>Τετράγωνα</translation>
    </message>
    <message>
        <source>IDS_FRAME_CLOUD</source>
        <translation>Σύννεφο</translation>
    </message>
    <message>
        <source>IDS_FRAME_CIRCLE</source>
        <translation>Κύκλος</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_OUTDATED</source>
        <translation>Οι ρυθμίσεις άλλαξαν. Κάντε κλικ στο «Δημιουργία» για να εφαρμοστούν.</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST</source>
        <translation>Αποθήκευση και τ&amp;ης λίστας πλακιδίων (CSV)</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST_TIP</source>
        <translation>Αποθηκεύει δίπλα στο μωσαϊκό ένα αρχείο CSV με το ίδιο όνομα: τη φωτογραφία κάθε κελιού, με γραμμή, στήλη και θέση σε pixel.</translation>
    </message>
    <message>
        <source>IDS_LEAVE_PHOTO_OUT</source>
        <translation>&amp;Εξαίρεση αυτής της φωτογραφίας</translation>
    </message>
    <message>
        <source>IDS_SHOW_IN_FOLDER</source>
        <translation>Εμφάνιση στον &amp;φάκελο</translation>
    </message>
    <message>
        <source>IDS_TILES_CHANGED</source>
        <translation>Εξαιρέθηκαν φωτογραφίες. Κάντε κλικ στο «Δημιουργία» για εφαρμογή.</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>IDS_TILE</source>
        <translation>Πλ&amp;έγμα</translation>
    </message>
    <message>
        <source>IDS_INTERLACE</source>
        <translation>&amp;Εναλλάξ</translation>
    </message>
    <message>
        <source>IDS_COLUMN</source>
        <translation>Αριθμός &amp;στηλών:</translation>
    </message>
    <message>
        <source>IDS_TILE_SIZE</source>
        <translation>&amp;Μέγεθος πλακιδίου:</translation>
    </message>
    <message>
        <source>IDS_MACTH_COLOR</source>
        <translation>&amp;Ταίριασμα χρώματος</translation>
    </message>
    <message>
        <source>IDS_MONATGE_TIPS</source>
        <translation>Κάντε κλικ στο «Δημιουργία» για να εφαρμόσετε τις ρυθμίσεις σας</translation>
    </message>
    <message>
        <source>IDS_CREATE</source>
        <translation>&amp;Δημιουργία</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>Π&amp;ίσω</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Αποθήκευση &amp;ως</translation>
    </message>
    <message>
        <source>IDS_STARTOVER</source>
        <translation>Νέ&amp;ο μωσαϊκό</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>εικονοστοιχεία</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Οι αλλαγές σας θα χαθούν αν δεν τις αποθηκεύσετε.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Αποθήκευση</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Άκυρο</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;Χωρίς αποθήκευση</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του μωσαϊκού: θα είχε ύψος ή πλάτος πάνω από 65.535 pixel, περισσότερα από όσα χωράει ένα αρχείο εικόνας. Δοκιμάστε λιγότερες στήλες ή μικρότερο μέγεθος πλακιδίου.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_MEMORY</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του μωσαϊκού: θα ήταν πολύ μεγάλο για τη μνήμη αυτού του υπολογιστή. Δοκιμάστε λιγότερες στήλες ή μικρότερο μέγεθος πλακιδίου.</translation>
    </message>
    <message>
        <source>IDS_TINT_STRENGTH</source>
        <translation>Έ&amp;νταση απόχρωσης:</translation>
    </message>
    <message>
        <source>IDS_TILE_CHOICE</source>
        <translation>Επιλογή πλακιδίων:</translation>
    </message>
    <message>
        <source>IDS_RANDOM</source>
        <translation>Τ&amp;υχαία</translation>
    </message>
    <message>
        <source>IDS_BY_COLOR</source>
        <translation>&amp;Κατά χρώμα</translation>
    </message>
    <message>
        <source>IDS_REPEAT_DISTANCE</source>
        <translation>Απ&amp;όσταση επανάληψης:</translation>
    </message>
    <message>
        <source>IDS_MAX_USES</source>
        <translation>Μέγ. &amp;χρήσεις ανά πλακίδιο:</translation>
    </message>
    <message>
        <source>IDS_NO_LIMIT</source>
        <translation>Χωρίς όριο</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO</source>
        <translation>Όλες οι &amp;φωτογραφίες</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO_TIP</source>
        <translation>Κάθε φωτογραφία εμφανίζεται τουλάχιστον μία φορά, στο κελί όπου ταιριάζει καλύτερα. Χρειάζονται τουλάχιστον τόσα κελιά όσες είναι οι φωτογραφίες· με λιγότερα, κάθε κελί δείχνει διαφορετική φωτογραφία.</translation>
    </message>
    <message>
        <source>IDS_LIVE</source>
        <translation>&amp;Άμεσα</translation>
    </message>
    <message>
        <source>IDS_LIVE_TIP</source>
        <translation>Δείχνει το νέο μωσαϊκό μόλις αλλάξει μια επιλογή, χωρίς Δημιουργία: πρώτα μια γρήγορη προεπισκόπηση και μετά ολόκληρο το μωσαϊκό.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_TOO_LARGE_FILE_FIRST</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του μωσαϊκού: το φόντο είναι τόσο ψηλό σε σχέση με το πλάτος του, ώστε το μωσαϊκό θα είχε ύψος πάνω από 65.535 pixel, περισσότερα από όσα χωράει ένα αρχείο εικόνας. Επιστρέψτε και επιλέξτε φόντο με λιγότερο ακραίες αναλογίες.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_TILE</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του μωσαϊκού: δεν υπάρχει εικόνα πλακιδίου για χρήση. Επιλέξτε εικόνες πλακιδίων στη σελίδα πλακιδίων.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_BACKGROUND</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του μωσαϊκού: η εικόνα φόντου δεν μπορεί να διαβαστεί. Επιστρέψτε στο πρώτο βήμα και επιλέξτε άλλο φόντο.</translation>
    </message>
    <message>
        <source>IDS_DPI</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>IDS_DPI_TIP</source>
        <translation>Ανάλυση εκτύπωσης σε κουκκίδες ανά ίντσα· αποθηκεύεται στο αρχείο εικόνας</translation>
    </message>
    <message>
        <source>IDS_PRINT_SIZE</source>
        <translation>Εκτύπωση: %1 x %2 %3, πλακίδιο %4 %3</translation>
    </message>
    <message>
        <source>IDS_SMALL_TILES_WARNING</source>
        <translation>Τα πλακίδια θα τυπωθούν μικρότερα από %1</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PIX</source>
        <translation>Θα είναι %1 x %2 εικονοστοιχεία</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PRINT_SIZE</source>
        <translation>Θα τυπωθεί σε %1 x %2 %3, πλακίδιο %4 %3</translation>
    </message>
    <message>
        <source>IDS_PLANNED_TIP</source>
        <translation>Αυτό που θα δημιουργήσουν οι τρέχουσες ρυθμίσεις. Κάντε κλικ στο «Δημιουργία» για να δημιουργηθεί.</translation>
    </message>
    <message>
        <source>IDS_CM</source>
        <translation>εκ.</translation>
    </message>
    <message>
        <source>IDS_INCH</source>
        <translation>ίντσ.</translation>
    </message>
    <message>
        <source>IDS_ACC_RESOLUTION</source>
        <translation>Ανάλυση εκτύπωσης</translation>
    </message>
    <message>
        <source>IDS_ACC_ZOOM</source>
        <translation>Ζουμ</translation>
    </message>
    <message>
        <source>IDS_ACC_MOSAIC_VIEW</source>
        <translation>Μωσαϊκό</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_THUMBNAIL</source>
        <translation>Εικόνα φόντου</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE</source>
        <translation>Σχήμα πλακ&amp;ιδίου:</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE_TIP</source>
        <translation>Οι αναλογίες των πλακιδίων. Το μέγεθος πλακιδίου ορίζει το πλάτος· το ύψος προκύπτει από το σχήμα.</translation>
    </message>
    <message>
        <source>IDS_SHAPE_SQUARE</source>
        <translation>Τετράγωνο</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LANDSCAPE</source>
        <translation>%1 οριζόντιο</translation>
    </message>
    <message>
        <source>IDS_SHAPE_PORTRAIT</source>
        <translation>%1 κατακόρυφο</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LIKE_TILES</source>
        <translation>Όπως τα πλακίδια</translation>
    </message>
    <message>
        <source>IDS_SHAPE_RESOLVED_TIP</source>
        <translation>Το σχήμα που έχουν τα περισσότερα πλακίδιά σας</translation>
    </message>
    <message>
        <source>IDS_CROP</source>
        <translation>Πε&amp;ρικοπή:</translation>
    </message>
    <message>
        <source>IDS_CROP_TIP</source>
        <translation>Ποιο μέρος κάθε φωτογραφίας κρατά το πλακίδιο:
Κέντρο: τη μέση
Λεπτομέρεια: το μέρος με τις περισσότερες λεπτομέρειες και χρώματα
Πρόσωπα: τα πρόσωπα ολόκληρα· χωρίς πρόσωπα, όπως η Λεπτομέρεια</translation>
    </message>
    <message>
        <source>IDS_CROP_CENTRE</source>
        <translation>Κέντρο</translation>
    </message>
    <message>
        <source>IDS_CROP_DETAIL</source>
        <translation>Λεπτομέρεια</translation>
    </message>
    <message>
        <source>IDS_CROP_FACES</source>
        <translation>Πρόσωπα</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;All images(*.jpg *.jpeg *.png *.bmp )</source>
        <translation>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;Όλες οι εικόνες(*.jpg *.jpeg *.png *.bmp )</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Αποθήκευση αρχείου</translation>
    </message>
    <message>
        <source>Add Folder of Tiles</source>
        <translation>Προσθήκη φακέλου πλακιδίων</translation>
    </message>
    <message>
        <source>All pictures this program reads (%1)</source>
        <translation>Όλες οι εικόνες που διαβάζει αυτό το πρόγραμμα (%1)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>Εικόνα JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Εικόνα PNG (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>Εικόνα BMP (*.bmp)</translation>
    </message>
    <message>
        <source>All images (*.jpg *.jpeg *.png *.bmp)</source>
        <translation>Όλες οι εικόνες (*.jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Zoomable web page, a new folder (*)</source>
        <translation>Ιστοσελίδα με μεγέθυνση, νέος φάκελος (*)</translation>
    </message>
    <message>
        <source>mosaic</source>
        <translation>μωσαϊκό</translation>
    </message>
    <message>
        <source>%1 mosaic</source>
        <translation>%1 μωσαϊκό</translation>
    </message>
</context>
<context>
    <name>ImageFileWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: there is no image to save.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του «%1»: δεν υπάρχει εικόνα για αποθήκευση.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file name has no extension naming an image format, such as .jpg, .png or .bmp.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του «%1»: το όνομα του αρχείου δεν έχει επέκταση που να δηλώνει μορφή εικόνας, όπως .jpg, .png ή .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image format &quot;%2&quot; is not supported. Use .jpg, .png or .bmp.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του «%1»: η μορφή εικόνας «%2» δεν υποστηρίζεται. Χρησιμοποιήστε .jpg, .png ή .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than the JPEG format allows (%4 pixels in each direction). Save it as PNG or BMP instead.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του «%1»: η εικόνα είναι %2 x %3 εικονοστοιχεία, μεγαλύτερη από όσο επιτρέπει η μορφή JPEG (%4 εικονοστοιχεία σε κάθε διάσταση). Αποθηκεύστε την ως PNG ή BMP.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is not enough memory to prepare the image for the %2 format.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του «%1»: δεν υπάρχει αρκετή μνήμη για την προετοιμασία της εικόνας για τη μορφή %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του «%1»: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image could not be encoded in the %2 format.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του «%1»: δεν ήταν δυνατή η κωδικοποίηση της εικόνας στη μορφή %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is no space left on the device.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του «%1»: δεν υπάρχει ελεύθερος χώρος στη συσκευή.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file could not be written.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του «%1»: δεν ήταν δυνατή η εγγραφή του αρχείου.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than PNG readers accept (%4 pixels in each direction). Save it as BMP instead.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του &quot;%1&quot;: η εικόνα είναι %2 x %3 εικονοστοιχεία, μεγαλύτερη από όσο δέχονται τα προγράμματα ανάγνωσης PNG (%4 εικονοστοιχεία σε κάθε διάσταση). Αποθηκεύστε την ως BMP.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than a BMP file holds. Save it as PNG instead.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του &quot;%1&quot;: η εικόνα είναι %2 x %3 εικονοστοιχεία, μεγαλύτερη από όσο χωρά ένα αρχείο BMP. Αποθηκεύστε την ως PNG.</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot; was cancelled.</source>
        <translation>Η αποθήκευση του «%1» ακυρώθηκε.</translation>
    </message>
</context>
<context>
    <name>ZoomablePageWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: a file or a folder with other files has that name. Choose a new or an empty folder.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του «%1»: ένα αρχείο ή ένας φάκελος με άλλα αρχεία έχει αυτό το όνομα. Επιλέξτε νέο ή κενό φάκελο.</translation>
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
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>IDS_CANCELLING</source>
        <translation>Ακύρωση…</translation>
    </message>
    <message>
        <source>IDS_PERCENT</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>IDS_PLEASE_WAIT</source>
        <translation>Περιμένετε</translation>
    </message>
    <message>
        <source>IDS_PROGRESS</source>
        <translation>Πρόοδος</translation>
    </message>
    <message>
        <source>IDS_WAIT_GENERATING</source>
        <translation>Δημιουργία του μωσαϊκού…</translation>
    </message>
    <message>
        <source>IDS_WAIT_SAVING</source>
        <translation>Αποθήκευση…</translation>
    </message>
    <message>
        <source>IDS_WAIT_READING</source>
        <translation>Ανάγνωση της εικόνας…</translation>
    </message>
    <message>
        <source>IDS_STOP_QUESTION</source>
        <translation>Μια εργασία εκτελείται ακόμη. Διακοπή της και κλείσιμο του παραθύρου;</translation>
    </message>
    <message>
        <source>IDS_STOP_GENERATING_QUESTION</source>
        <translation>Το μωσαϊκό δημιουργείται ακόμη. Διακοπή και κλείσιμο του παραθύρου;</translation>
    </message>
    <message>
        <source>IDS_STOP_SAVING_QUESTION</source>
        <translation>Το μωσαϊκό αποθηκεύεται ακόμη. Διακοπή της αποθήκευσης και κλείσιμο του παραθύρου; Το αρχείο δεν θα γραφτεί.</translation>
    </message>
    <message>
        <source>IDS_STOP</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>IDS_CONTINUE</source>
        <translation>Συνέχεια</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>IDS_PICTURE_MISSING</source>
        <translation>Το «%1» δεν υπάρχει (πια).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_FILE</source>
        <translation>Το «%1» δεν είναι αρχείο αλλά φάκελος ή συσκευή.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NO_PERMISSION</source>
        <translation>Το «%1» δεν μπορεί να διαβαστεί: δεν επιτρέπεται η πρόσβαση.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_PICTURE</source>
        <translation>Το «%1» δεν είναι εικόνα (ή δεν είναι είδος που διαβάζει αυτό το πρόγραμμα).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_DAMAGED</source>
        <translation>Το «%1» είναι κατεστραμμένο: η εικόνα του δεν μπορεί να αποκωδικοποιηθεί.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE</source>
        <translation>Το «%1» είναι πολύ μεγάλο: %2 x %3 εικονοστοιχεία ξεπερνούν όσα χωρά αυτός ο υπολογιστής.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE_NO_SIZE</source>
        <translation>Το «%1» είναι πολύ μεγάλο για όσα χωρά αυτός ο υπολογιστής.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_INCOMPLETE</source>
        <translation>Το «%1» είναι ελλιπές: λείπει το τέλος του, γι&apos; αυτό το κάτω μέρος φαίνεται γκρι. Μπορεί ακόμη να χρησιμοποιηθεί.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The project &quot;%1&quot; is damaged or is not a Tesselon project. Nothing was changed.</source>
        <translation>Το έργο «%1» είναι κατεστραμμένο ή δεν είναι έργο Tesselon. Δεν άλλαξε τίποτα.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was saved by a newer version of Tesselon and cannot be opened here. Nothing was changed.</source>
        <translation>Το έργο «%1» αποθηκεύτηκε από νεότερη έκδοση του Tesselon και δεν μπορεί να ανοίξει εδώ. Δεν άλλαξε τίποτα.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; cannot be opened: %2. Nothing was changed.</source>
        <translation>Δεν είναι δυνατό να ανοίξει το έργο «%1»: %2. Δεν άλλαξε τίποτα.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>το αρχείο δεν υπάρχει</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is larger than a project can be (%2 MB). Nothing was changed.</source>
        <translation>Το έργο «%1» είναι μεγαλύτερο από όσο επιτρέπεται για ένα έργο (%2 MB). Δεν άλλαξε τίποτα.</translation>
    </message>
    <message>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του έργου ως «%1»: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… και %1 ακόμη</translation>
    </message>
    <message>
        <source>These files of the project &quot;%1&quot; were not found; it was opened without them:</source>
        <translation>Αυτά τα αρχεία του έργου «%1» δεν βρέθηκαν· το έργο άνοιξε χωρίς αυτά:</translation>
    </message>
</context>
</TS>
