<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>&amp;تحديد الخلفية</translation>
    </message>
    <message>
        <source>IDS_OPEN_TILE</source>
        <translation>تحديد &amp;البلاطات</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>&amp;حفظ باسم...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>&amp;الحجم الفعلي</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>&amp;ملاءمة النافذة</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>&amp;تكبير</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>ت&amp;صغير</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>&amp;التعليمات عبر الإنترنت</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>الأسئلة الشائعة &amp;حول المنتج</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>الاتصال &amp;بخدمة العملاء</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>ح&amp;ول</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>ستفقد تغييراتك إذا لم تحفظها.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;إلغاء</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;عدم الحفظ</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>تعذّر إنشاء الفسيفساء: ستكون أكبر من أن تتسع لها ذاكرة هذا الكمبيوتر. أغلق البرامج الأخرى وحاول مرة أخرى، أو ارجع واختر خلفية أصغر.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>IDS_FILE_MNEMONIC</source>
        <translation>م</translation>
    </message>
    <message>
        <source>IDS_VIEW_MNEMONIC</source>
        <translation>ع</translation>
    </message>
    <message>
        <source>IDS_HELP_MNEMONIC</source>
        <translation>ت</translation>
    </message>
    <message>
        <source>IDS_OPEN_PROJECT</source>
        <translation>&amp;فتح مشروع...</translation>
    </message>
    <message>
        <source>IDS_OPEN_RECENT</source>
        <translation>&amp;مشاريع حديثة</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT</source>
        <translation>حفظ المشرو&amp;ع</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_AS</source>
        <translation>حفظ المشروع با&amp;سم...</translation>
    </message>
    <message>
        <source>IDS_PROJECT_FILTER</source>
        <translation>مشاريع Tesselon (*.tesselon)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_PROMPT</source>
        <translation>في المشروع تغييرات غير محفوظة. ستفقدها إذا لم تحفظها.</translation>
    </message>
    <message>
        <source>IDS_SAVE_BOTH_PROMPT</source>
        <translation>ستفقد الفسيفساء وتغييرات المشروع إذا لم تحفظها.</translation>
    </message>
</context>
<context>
    <name>IQBackgroundFrame</name>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>تحديد &amp;الخلفية</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>ا&amp;لتالي</translation>
    </message>
    <message>
        <source>IDS_1_STEP</source>
        <translation>الخطوة 1: حدد صورة واحدة لتكون الخلفية.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>تعذّر فتح الصورة.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_VIEW</source>
        <translation>صورة الخلفية</translation>
    </message>
    <message>
        <source>IDS_ACC_ZOOM</source>
        <translation>مستوى التكبير</translation>
    </message>
</context>
<context>
    <name>IQTilesFrame</name>
    <message>
        <source>Frame</source>
        <translation>إطار</translation>
    </message>
    <message>
        <source>IDS_2_STEP</source>
        <translation>الخطوة 2: حدد صور البلاطات. يُنصح بـ 5 صور على الأقل.</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>&amp;السابق</translation>
    </message>
    <message>
        <source>IDS_SELECT_TILES</source>
        <translation>ت&amp;حديد البلاطات</translation>
    </message>
    <message>
        <source>IDS_REMOVE_TILE</source>
        <translation>إ&amp;زالة المحدد</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>ا&amp;لتالي</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER</source>
        <translation>&amp;إضافة مجلد</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER_TIP</source>
        <translation>يضيف صور مجلد ومجلداته الفرعية كبلاطات. يمكنك أيضًا إفلات الملفات والمجلدات على القائمة.</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT</source>
        <translation>
            <numerusform>لا توجد بلاطات</numerusform>
            <numerusform>بلاطة واحدة</numerusform>
            <numerusform>بلاطتان</numerusform>
            <numerusform>%n بلاطات</numerusform>
            <numerusform>%n بلاطة</numerusform>
            <numerusform>%n بلاطة</numerusform>
        </translation>
    </message>
    <message>
        <source>IDS_NO_PICTURES_FOUND</source>
        <translation>لم يتم العثور على أي صور في المجلد أو مجلداته الفرعية.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>IDS_ACC_TILE_LIST</source>
        <translation>صور البلاطات</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT_UNUSABLE</source>
        <translation>
            <numerusform>%1، لا توجد بلاطات غير صالحة</numerusform>
            <numerusform>%1، بلاطة واحدة غير صالحة</numerusform>
            <numerusform>%1، بلاطتان غير صالحتين</numerusform>
            <numerusform>%1، %n بلاطات غير صالحة</numerusform>
            <numerusform>%1، %n بلاطة غير صالحة</numerusform>
            <numerusform>%1، %n بلاطة غير صالحة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>IDS_NO_USABLE_TILE</source>
        <translation>
            <numerusform>تعذّر إنشاء الفسيفساء: لا توجد أي بلاطة.</numerusform>
            <numerusform>تعذّر إنشاء الفسيفساء: البلاطة الوحيدة غير صالحة.</numerusform>
            <numerusform>تعذّر إنشاء الفسيفساء: لا تصلح أيّ من البلاطتين.</numerusform>
            <numerusform>تعذّر إنشاء الفسيفساء: لا تصلح أيّ من البلاطات الـ%n.</numerusform>
            <numerusform>تعذّر إنشاء الفسيفساء: لا تصلح أيّ من الـ%n بلاطة.</numerusform>
            <numerusform>تعذّر إنشاء الفسيفساء: لا تصلح أيّ من الـ%n بلاطة.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQMontageFrame</name>
    <message>
        <source>IDS_FINAL_STEP</source>
        <translation>الخطوة الأخيرة: اضبط الإعدادات والإطار لإنشاء فسيفساء رائعة.</translation>
    </message>
    <message>
        <source>IDS_FRAME</source>
        <translation>&amp;الإطارات:</translation>
    </message>
    <message>
        <source>IDS_FRAME_NONE</source>
        <translation>بدون إطار</translation>
    </message>
    <message>
        <source>IDS_FRAME_STAMP</source>
        <translation>طابع بريدي</translation>
    </message>
    <message>
        <source>IDS_FRAME_TORN</source>
        <translation>ورق ممزق</translation>
    </message>
    <message>
        <source>IDS_FRAME_BRUSHED</source>
        <translation>ضربات فرشاة</translation>
    </message>
    <message>
        <source>IDS_FRAME_SOFT</source>
        <translation>حواف ناعمة</translation>
    </message>
    <message>
        <source>IDS_FRAME_SCALLOPED</source>
        <translation>حافة متموجة</translation>
    </message>
    <message>
        <source>IDS_FRAME_SQUARES</source>
        <translation>مربعات</translation>
    </message>
    <message>
        <source>IDS_FRAME_CLOUD</source>
        <translation>سحابة</translation>
    </message>
    <message>
        <source>IDS_FRAME_CIRCLE</source>
        <translation>دائرة</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_OUTDATED</source>
        <translation>تم تغيير الإعدادات. انقر على «إنشاء» لتطبيقها.</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST</source>
        <translation>حفظ قائمة البلاطات أ&amp;يضًا (CSV)</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST_TIP</source>
        <translation>يحفظ بجانب الفسيفساء ملف CSV بالاسم نفسه: صورة كل خلية مع صفها وعمودها وموضعها بالبكسل.</translation>
    </message>
    <message>
        <source>IDS_LEAVE_PHOTO_OUT</source>
        <translation>ا&amp;ستبعاد هذه الصورة</translation>
    </message>
    <message>
        <source>IDS_SHOW_IN_FOLDER</source>
        <translation>إظهار في ال&amp;مجلد</translation>
    </message>
    <message>
        <source>IDS_TILES_CHANGED</source>
        <translation>تم استبعاد صور. انقر على «إنشاء» للتطبيق.</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>الوضع:</translation>
    </message>
    <message>
        <source>IDS_TILE</source>
        <translation>&amp;شبكة</translation>
    </message>
    <message>
        <source>IDS_INTERLACE</source>
        <translation>مت&amp;ناوب</translation>
    </message>
    <message>
        <source>IDS_COLUMN</source>
        <translation>ع&amp;دد الأعمدة:</translation>
    </message>
    <message>
        <source>IDS_TILE_SIZE</source>
        <translation>&amp;حجم البلاطة:</translation>
    </message>
    <message>
        <source>IDS_MACTH_COLOR</source>
        <translation>م&amp;طابقة اللون</translation>
    </message>
    <message>
        <source>IDS_MONATGE_TIPS</source>
        <translation>انقر على «إنشاء» لتطبيق إعداداتك</translation>
    </message>
    <message>
        <source>IDS_CREATE</source>
        <translation>&amp;إنشاء</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>ا&amp;لسابق</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>حفظ &amp;باسم</translation>
    </message>
    <message>
        <source>IDS_STARTOVER</source>
        <translation>فسيفساء &amp;جديدة</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>ستفقد تغييراتك إذا لم تحفظها.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;إلغاء</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;عدم الحفظ</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>تعذّر إنشاء الفسيفساء: سيتجاوز ارتفاعها أو عرضها 65535 بكسل، وهو أكثر مما يستوعبه ملف صورة. جرّب عددًا أقل من الأعمدة أو حجم بلاطة أصغر.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_MEMORY</source>
        <translation>تعذّر إنشاء الفسيفساء: ستكون أكبر من أن تتسع لها ذاكرة هذا الكمبيوتر. جرّب عددًا أقل من الأعمدة أو حجم بلاطة أصغر.</translation>
    </message>
    <message>
        <source>IDS_TINT_STRENGTH</source>
        <translation>&amp;قوة التلوين:</translation>
    </message>
    <message>
        <source>IDS_TILE_CHOICE</source>
        <translation>اختيار البلاطات:</translation>
    </message>
    <message>
        <source>IDS_RANDOM</source>
        <translation>عش&amp;وائي</translation>
    </message>
    <message>
        <source>IDS_BY_COLOR</source>
        <translation>ح&amp;سب اللون</translation>
    </message>
    <message>
        <source>IDS_REPEAT_DISTANCE</source>
        <translation>مسا&amp;فة التكرار:</translation>
    </message>
    <message>
        <source>IDS_MAX_USES</source>
        <translation>&amp;أقصى استخدام للبلاطة:</translation>
    </message>
    <message>
        <source>IDS_NO_LIMIT</source>
        <translation>بلا حد</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO</source>
        <translation>استخدام &amp;كل الصور</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO_TIP</source>
        <translation>تظهر كل صورة مرة واحدة على الأقل، في الخلية التي تناسبها أكثر. يتطلب ذلك ألا يقل عدد الخلايا عن عدد الصور؛ وإذا كانت أقل، تعرض كل خلية صورة مختلفة.</translation>
    </message>
    <message>
        <source>IDS_LIVE</source>
        <translation>مباش&amp;ر</translation>
    </message>
    <message>
        <source>IDS_LIVE_TIP</source>
        <translation>يعرض الفسيفساء الجديدة فور تغيير أي خيار، دون الضغط على إنشاء: معاينة سريعة أولاً، ثم الفسيفساء كاملة.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_TOO_LARGE_FILE_FIRST</source>
        <translation>تعذّر إنشاء الفسيفساء: الخلفية طويلة جدًا مقارنةً بعرضها، فسيتجاوز ارتفاع الفسيفساء 65535 بكسل، وهو أكثر مما يستوعبه ملف صورة. ارجع واختر خلفية ذات أبعاد أقل تطرفًا.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_TILE</source>
        <translation>تعذّر إنشاء الفسيفساء: لا توجد صورة بلاطة يمكن استخدامها. اختر صور البلاطات في صفحة البلاطات.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_BACKGROUND</source>
        <translation>تعذّر إنشاء الفسيفساء: لا يمكن قراءة صورة الخلفية. ارجع إلى الخطوة الأولى واختر خلفية أخرى.</translation>
    </message>
    <message>
        <source>IDS_DPI</source>
        <translation>نقطة/بوصة</translation>
    </message>
    <message>
        <source>IDS_DPI_TIP</source>
        <translation>دقة الطباعة بالنقاط لكل بوصة؛ تُحفظ في ملف الصورة</translation>
    </message>
    <message>
        <source>IDS_PRINT_SIZE</source>
        <translation>الطباعة: %1 x %2 %3، البلاطة %4 %3</translation>
    </message>
    <message>
        <source>IDS_SMALL_TILES_WARNING</source>
        <translation>ستُطبع البلاطات بحجم أصغر من %1</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PIX</source>
        <translation>سيكون %1 x %2 بكسل</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PRINT_SIZE</source>
        <translation>ستُطبع بمقاس %1 x %2 %3، البلاطة %4 %3</translation>
    </message>
    <message>
        <source>IDS_PLANNED_TIP</source>
        <translation>ما ستصنعه الإعدادات الحالية. انقر على «إنشاء» لصنعه.</translation>
    </message>
    <message>
        <source>IDS_CM</source>
        <translation>سم</translation>
    </message>
    <message>
        <source>IDS_INCH</source>
        <translation>بوصة</translation>
    </message>
    <message>
        <source>IDS_ACC_RESOLUTION</source>
        <translation>دقة الطباعة</translation>
    </message>
    <message>
        <source>IDS_ACC_ZOOM</source>
        <translation>مستوى التكبير</translation>
    </message>
    <message>
        <source>IDS_ACC_MOSAIC_VIEW</source>
        <translation>الفسيفساء</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_THUMBNAIL</source>
        <translation>صورة الخلفية</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE</source>
        <translation>شكل البلاط&amp;ة:</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE_TIP</source>
        <translation>نسب أبعاد البلاطات. يحدد حجم البلاطة عرضها، ويتبع الارتفاع الشكل.</translation>
    </message>
    <message>
        <source>IDS_SHAPE_SQUARE</source>
        <translation>مربع</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LANDSCAPE</source>
        <translation>%1 أفقي</translation>
    </message>
    <message>
        <source>IDS_SHAPE_PORTRAIT</source>
        <translation>%1 عمودي</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LIKE_TILES</source>
        <translation>مثل البلاطات</translation>
    </message>
    <message>
        <source>IDS_SHAPE_RESOLVED_TIP</source>
        <translation>الشكل الذي تتخذه معظم بلاطاتك</translation>
    </message>
    <message>
        <source>IDS_CROP</source>
        <translation>الاقت&amp;صاص:</translation>
    </message>
    <message>
        <source>IDS_CROP_TIP</source>
        <translation>أي جزء من كل صورة تحتفظ به البلاطة:
الوسط: منتصف الصورة
التفاصيل: الجزء الأغنى بالتفاصيل والألوان
الوجوه: الوجوه كاملة؛ وإن لم توجد وجوه فكالتفاصيل</translation>
    </message>
    <message>
        <source>IDS_CROP_CENTRE</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <source>IDS_CROP_DETAIL</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>IDS_CROP_FACES</source>
        <translation>الوجوه</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;All images(*.jpg *.jpeg *.png *.bmp )</source>
        <translation>JPEG (*.jpg *.jpeg);;PNG (*.png);;صورة نقطية (*.bmp);;جميع الصور(*.jpg *.jpeg *.png *.bmp )</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ الملف</translation>
    </message>
    <message>
        <source>Add Folder of Tiles</source>
        <translation>إضافة مجلد بلاطات</translation>
    </message>
    <message>
        <source>All pictures this program reads (%1)</source>
        <translation>كل الصور التي يقرؤها هذا البرنامج (%1)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>صورة JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>صورة PNG (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>صورة BMP (*.bmp)</translation>
    </message>
    <message>
        <source>All images (*.jpg *.jpeg *.png *.bmp)</source>
        <translation>كل الصور (*.jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Zoomable web page, a new folder (*)</source>
        <translation>صفحة ويب قابلة للتكبير، في مجلد جديد (*)</translation>
    </message>
    <message>
        <source>mosaic</source>
        <translation>فسيفساء</translation>
    </message>
    <message>
        <source>%1 mosaic</source>
        <translation>%1 فسيفساء</translation>
    </message>
</context>
<context>
    <name>ImageFileWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: there is no image to save.</source>
        <translation>تعذّر حفظ &quot;%1&quot;: لا توجد صورة لحفظها.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file name has no extension naming an image format, such as .jpg, .png or .bmp.</source>
        <translation>تعذّر حفظ &quot;%1&quot;: لا يحتوي اسم الملف على امتداد يحدد تنسيق الصورة، مثل .jpg أو .png أو .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image format &quot;%2&quot; is not supported. Use .jpg, .png or .bmp.</source>
        <translation>تعذّر حفظ &quot;%1&quot;: تنسيق الصورة &quot;%2&quot; غير مدعوم. استخدم .jpg أو .png أو .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than the JPEG format allows (%4 pixels in each direction). Save it as PNG or BMP instead.</source>
        <translation>تعذّر حفظ &quot;%1&quot;: حجم الصورة %2 x %3 بكسل، وهو أكبر مما يسمح به تنسيق JPEG (%4 بكسل في كل اتجاه). احفظها بتنسيق PNG أو BMP بدلاً من ذلك.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is not enough memory to prepare the image for the %2 format.</source>
        <translation>تعذّر حفظ &quot;%1&quot;: لا تتوفر ذاكرة كافية لتجهيز الصورة لتنسيق %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>تعذّر حفظ &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image could not be encoded in the %2 format.</source>
        <translation>تعذّر حفظ &quot;%1&quot;: تعذّر ترميز الصورة بتنسيق %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is no space left on the device.</source>
        <translation>تعذّر حفظ &quot;%1&quot;: لا توجد مساحة متبقية على الجهاز.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file could not be written.</source>
        <translation>تعذّر حفظ &quot;%1&quot;: تعذّرت كتابة الملف.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than PNG readers accept (%4 pixels in each direction). Save it as BMP instead.</source>
        <translation>تعذّر حفظ &quot;%1&quot;: الصورة %2 x %3 بكسل، أكبر مما تقبله برامج قراءة PNG (%4 بكسل في كل اتجاه). احفظها بتنسيق BMP بدلاً من ذلك.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than a BMP file holds. Save it as PNG instead.</source>
        <translation>تعذّر حفظ &quot;%1&quot;: الصورة %2 x %3 بكسل، أكبر مما يتسع له ملف BMP. احفظها بتنسيق PNG بدلاً من ذلك.</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot; was cancelled.</source>
        <translation>تم إلغاء حفظ &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ZoomablePageWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: a file or a folder with other files has that name. Choose a new or an empty folder.</source>
        <translation>تعذّر حفظ &quot;%1&quot;: يحمل هذا الاسم ملف أو مجلد فيه ملفات أخرى. اختر مجلدًا جديدًا أو فارغًا.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>IQWaitingDialog</name>
    <message>
        <source>IDS_CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>IDS_CANCELLING</source>
        <translation>جارٍ الإلغاء…</translation>
    </message>
    <message>
        <source>IDS_PERCENT</source>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>IDS_PLEASE_WAIT</source>
        <translation>يرجى الانتظار</translation>
    </message>
    <message>
        <source>IDS_PROGRESS</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>IDS_WAIT_GENERATING</source>
        <translation>جارٍ إنشاء الفسيفساء…</translation>
    </message>
    <message>
        <source>IDS_WAIT_SAVING</source>
        <translation>جارٍ الحفظ…</translation>
    </message>
    <message>
        <source>IDS_WAIT_READING</source>
        <translation>جارٍ قراءة الصورة…</translation>
    </message>
    <message>
        <source>IDS_STOP_QUESTION</source>
        <translation>لا تزال مهمة قيد التشغيل. هل تريد إيقافها وإغلاق النافذة؟</translation>
    </message>
    <message>
        <source>IDS_STOP_GENERATING_QUESTION</source>
        <translation>لا يزال إنشاء الفسيفساء جاريًا. هل تريد الإيقاف وإغلاق النافذة؟</translation>
    </message>
    <message>
        <source>IDS_STOP_SAVING_QUESTION</source>
        <translation>لا يزال حفظ الفسيفساء جاريًا. هل تريد إيقاف الحفظ وإغلاق النافذة؟ لن يُكتب الملف.</translation>
    </message>
    <message>
        <source>IDS_STOP</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>IDS_CONTINUE</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>IDS_PICTURE_MISSING</source>
        <translation>«%1» غير موجود (لم يعد موجودًا).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_FILE</source>
        <translation>«%1» ليس ملفًا، بل مجلد أو جهاز.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NO_PERMISSION</source>
        <translation>تعذّرت قراءة «%1»: تم رفض الإذن.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_PICTURE</source>
        <translation>«%1» ليس صورة (أو ليس من نوع يقرؤه هذا البرنامج).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_DAMAGED</source>
        <translation>«%1» تالف: تعذّر فك ترميز صورته.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE</source>
        <translation>«%1» كبير جدًا: %2 x %3 بكسل تتجاوز ما يتّسع له هذا الحاسوب.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE_NO_SIZE</source>
        <translation>«%1» أكبر مما يتّسع له هذا الحاسوب.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_INCOMPLETE</source>
        <translation>«%1» غير مكتمل: نهايته مفقودة، لذا يظهر جزؤه السفلي رماديًا. لا يزال قابلًا للاستخدام.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The project &quot;%1&quot; is damaged or is not a Tesselon project. Nothing was changed.</source>
        <translation>المشروع &quot;%1&quot; تالف أو ليس مشروع Tesselon. لم يتغير شيء.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was saved by a newer version of Tesselon and cannot be opened here. Nothing was changed.</source>
        <translation>حُفظ المشروع &quot;%1&quot; بإصدار أحدث من Tesselon ولا يمكن فتحه هنا. لم يتغير شيء.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; cannot be opened: %2. Nothing was changed.</source>
        <translation>لا يمكن فتح المشروع &quot;%1&quot;: %2. لم يتغير شيء.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is larger than a project can be (%2 MB). Nothing was changed.</source>
        <translation>المشروع &quot;%1&quot; أكبر من الحجم المسموح به للمشروع (%2 ميغابايت). لم يتغير شيء.</translation>
    </message>
    <message>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>تعذر حفظ المشروع باسم &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… و%1 أخرى</translation>
    </message>
    <message>
        <source>These files of the project &quot;%1&quot; were not found; it was opened without them:</source>
        <translation>لم يُعثر على هذه الملفات من المشروع &quot;%1&quot;، وفُتح المشروع بدونها:</translation>
    </message>
</context>
</TS>
