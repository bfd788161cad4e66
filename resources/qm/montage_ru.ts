<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>&amp;Выбрать фон</translation>
    </message>
    <message>
        <source>IDS_OPEN_TILE</source>
        <translation>Выбрать &amp;плитки</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>&amp;Сохранить как...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>&amp;Реальный размер</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>&amp;По размеру окна</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>&amp;Справка в Интернете</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>&amp;Часто задаваемые вопросы</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Связаться со службой &amp;поддержки</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Если не сохранить изменения, они будут потеряны.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;Не сохранять</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Не удалось создать мозаику: она слишком велика для памяти этого компьютера. Закройте другие программы и повторите попытку или вернитесь назад и выберите фон поменьше.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>IDS_FILE_MNEMONIC</source>
        <translation>Ф</translation>
    </message>
    <message>
        <source>IDS_VIEW_MNEMONIC</source>
        <translation>В</translation>
    </message>
    <message>
        <source>IDS_HELP_MNEMONIC</source>
        <translation>С</translation>
    </message>
    <message>
        <source>IDS_OPEN_PROJECT</source>
        <translation>&amp;Открыть проект...</translation>
    </message>
    <message>
        <source>IDS_OPEN_RECENT</source>
        <translation>&amp;Недавние проекты</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT</source>
        <translation>Сохранить п&amp;роект</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_AS</source>
        <translation>Сохранить проект &amp;как...</translation>
    </message>
    <message>
        <source>IDS_PROJECT_FILTER</source>
        <translation>Проекты Tesselon (*.tesselon)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_PROMPT</source>
        <translation>В проекте есть несохранённые изменения. Если их не сохранить, они будут потеряны.</translation>
    </message>
    <message>
        <source>IDS_SAVE_BOTH_PROMPT</source>
        <translation>Если не сохранить мозаику и изменения проекта, они будут потеряны.</translation>
    </message>
</context>
<context>
    <name>IQBackgroundFrame</name>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>В&amp;ыбрать фон</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>IDS_1_STEP</source>
        <translation>Шаг 1: выберите одно изображение в качестве фона.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Не удалось открыть изображение.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_VIEW</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <source>IDS_ACC_ZOOM</source>
        <translation>Масштаб</translation>
    </message>
</context>
<context>
    <name>IQTilesFrame</name>
    <message>
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>IDS_2_STEP</source>
        <translation>Шаг 2: выберите изображения для плиток. Рекомендуется не менее 5.</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>IDS_SELECT_TILES</source>
        <translation>Выбрать &amp;плитки</translation>
    </message>
    <message>
        <source>IDS_REMOVE_TILE</source>
        <translation>&amp;Удалить выбранные</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>Д&amp;алее</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER</source>
        <translation>&amp;Добавить папку</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER_TIP</source>
        <translation>Добавляет изображения из папки и её подпапок в качестве плиток. Файлы и папки можно также перетащить в список.</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT</source>
        <translation>
            <numerusform>%n плитка</numerusform>
            <numerusform>%n плитки</numerusform>
            <numerusform>%n плиток</numerusform>
        </translation>
    </message>
    <message>
        <source>IDS_NO_PICTURES_FOUND</source>
        <translation>В папке и её подпапках не найдено ни одного изображения.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>IDS_ACC_TILE_LIST</source>
        <translation>Изображения плиток</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT_UNUSABLE</source>
        <translation>
            <numerusform>%1, %n непригодна</numerusform>
            <numerusform>%1, %n непригодны</numerusform>
            <numerusform>%1, %n непригодны</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>IDS_NO_USABLE_TILE</source>
        <translation>
            <numerusform>Мозаику создать нельзя: ни одна из %n плитки не пригодна.</numerusform>
            <numerusform>Мозаику создать нельзя: ни одна из %n плиток не пригодна.</numerusform>
            <numerusform>Мозаику создать нельзя: ни одна из %n плиток не пригодна.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQMontageFrame</name>
    <message>
        <source>IDS_FINAL_STEP</source>
        <translation>Последний шаг: настройте параметры и рамку, чтобы получилась потрясающая мозаика.</translation>
    </message>
    <message>
        <source>IDS_FRAME</source>
        <translation>&amp;Рамки:</translation>
    </message>
    <message>
        <source>IDS_FRAME_NONE</source>
        <translation>Без рамки</translation>
    </message>
    <message>
        <source>IDS_FRAME_STAMP</source>
        <translation>Почтовая марка</translation>
    </message>
    <message>
        <source>IDS_FRAME_TORN</source>
        <translation>Рваная бумага</translation>
    </message>
    <message>
        <source>IDS_FRAME_BRUSHED</source>
        <translation>Мазки кистью</translation>
    </message>
    <message>
        <source>IDS_FRAME_SOFT</source>
        <translation>Мягкие края</translation>
    </message>
    <message>
        <source>IDS_FRAME_SCALLOPED</source>
        <translation>Фестоны</translation>
    </message>
    <message>
        <source>IDS_FRAME_SQUARES</source>
        <translation>Квадраты</translation>
    </message>
    <message>
        <source>IDS_FRAME_CLOUD</source>
        <translation>Облако</translation>
    </message>
    <message>
        <source>IDS_FRAME_CIRCLE</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_OUTDATED</source>
        <translation>Настройки изменены. Нажмите «Создать», чтобы применить их.</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST</source>
        <translation>Со&amp;хранить также список плиток (CSV)</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST_TIP</source>
        <translation>Сохраняет рядом с мозаикой CSV-файл с тем же именем: фото каждой ячейки с её строкой, столбцом и положением в пикселях.</translation>
    </message>
    <message>
        <source>IDS_LEAVE_PHOTO_OUT</source>
        <translation>&amp;Исключить это фото</translation>
    </message>
    <message>
        <source>IDS_SHOW_IN_FOLDER</source>
        <translation>Показать в &amp;папке</translation>
    </message>
    <message>
        <source>IDS_TILES_CHANGED</source>
        <translation>Фото исключены. Нажмите «Создать», чтобы применить.</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>IDS_TILE</source>
        <translation>С&amp;етка</translation>
    </message>
    <message>
        <source>IDS_INTERLACE</source>
        <translation>С&amp;о смещением</translation>
    </message>
    <message>
        <source>IDS_COLUMN</source>
        <translation>&amp;Число столбцов:</translation>
    </message>
    <message>
        <source>IDS_TILE_SIZE</source>
        <translation>Размер &amp;плитки:</translation>
    </message>
    <message>
        <source>IDS_MACTH_COLOR</source>
        <translation>Подгонка &amp;цвета</translation>
    </message>
    <message>
        <source>IDS_MONATGE_TIPS</source>
        <translation>Нажмите «Создать», чтобы применить настройки</translation>
    </message>
    <message>
        <source>IDS_CREATE</source>
        <translation>Со&amp;здать</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Сохранить &amp;как</translation>
    </message>
    <message>
        <source>IDS_STARTOVER</source>
        <translation>Нов&amp;ая мозаика</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Если не сохранить изменения, они будут потеряны.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;Не сохранять</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Не удалось создать мозаику: её высота или ширина превысила бы 65 535 пикселей — больше, чем может вместить файл изображения. Уменьшите число столбцов или размер плитки.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_MEMORY</source>
        <translation>Не удалось создать мозаику: она слишком велика для памяти этого компьютера. Уменьшите число столбцов или размер плитки.</translation>
    </message>
    <message>
        <source>IDS_TINT_STRENGTH</source>
        <translation>Сила &amp;тонирования:</translation>
    </message>
    <message>
        <source>IDS_TILE_CHOICE</source>
        <translation>Выбор плиток:</translation>
    </message>
    <message>
        <source>IDS_RANDOM</source>
        <translation>С&amp;лучайно</translation>
    </message>
    <message>
        <source>IDS_BY_COLOR</source>
        <translation>По цвет&amp;у</translation>
    </message>
    <message>
        <source>IDS_REPEAT_DISTANCE</source>
        <translation>&amp;Интервал повторов:</translation>
    </message>
    <message>
        <source>IDS_MAX_USES</source>
        <translation>&amp;Макс. использований плитки:</translation>
    </message>
    <message>
        <source>IDS_NO_LIMIT</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO</source>
        <translation>За&amp;действовать все фото</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO_TIP</source>
        <translation>Каждое фото появляется хотя бы один раз — в той ячейке, где оно подходит лучше всего. Нужно не меньше ячеек, чем фото; если ячеек меньше, в каждой будет своё фото.</translation>
    </message>
    <message>
        <source>IDS_LIVE</source>
        <translation>В&amp;живую</translation>
    </message>
    <message>
        <source>IDS_LIVE_TIP</source>
        <translation>Показывает новую мозаику сразу при изменении параметра, без кнопки «Создать»: сначала быстрый предварительный просмотр, затем полная мозаика.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_TOO_LARGE_FILE_FIRST</source>
        <translation>Не удалось создать мозаику: фон настолько высок по сравнению с шириной, что высота мозаики превысила бы 65 535 пикселей — больше, чем может вместить файл изображения. Вернитесь назад и выберите фон с менее вытянутыми пропорциями.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_TILE</source>
        <translation>Не удалось создать мозаику: нет ни одного изображения для плиток. Выберите изображения на странице плиток.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_BACKGROUND</source>
        <translation>Не удалось создать мозаику: не удаётся прочитать фоновое изображение. Вернитесь к первому шагу и выберите другой фон.</translation>
    </message>
    <message>
        <source>IDS_DPI</source>
        <translation>т/д</translation>
    </message>
    <message>
        <source>IDS_DPI_TIP</source>
        <translation>Разрешение печати в точках на дюйм; оно сохраняется в файле изображения</translation>
    </message>
    <message>
        <source>IDS_PRINT_SIZE</source>
        <translation>Печать: %1 x %2 %3, плитка %4 %3</translation>
    </message>
    <message>
        <source>IDS_SMALL_TILES_WARNING</source>
        <translation>Плитки будут напечатаны меньше %1</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PIX</source>
        <translation>Будет %1 x %2 пикс.</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PRINT_SIZE</source>
        <translation>Будет напечатано %1 x %2 %3, плитка %4 %3</translation>
    </message>
    <message>
        <source>IDS_PLANNED_TIP</source>
        <translation>Результат текущих настроек. Нажмите «Создать», чтобы получить его.</translation>
    </message>
    <message>
        <source>IDS_CM</source>
        <translation>см</translation>
    </message>
    <message>
        <source>IDS_INCH</source>
        <translation>дюйм.</translation>
    </message>
    <message>
        <source>IDS_ACC_RESOLUTION</source>
        <translation>Разрешение печати</translation>
    </message>
    <message>
        <source>IDS_ACC_ZOOM</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>IDS_ACC_MOSAIC_VIEW</source>
        <translation>Мозаика</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_THUMBNAIL</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE</source>
        <translation>Соотно&amp;шение сторон:</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE_TIP</source>
        <translation>Пропорции плиток. Размер плитки задаёт ширину, высота следует из формы.</translation>
    </message>
    <message>
        <source>IDS_SHAPE_SQUARE</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LANDSCAPE</source>
        <translation>%1 альбомная</translation>
    </message>
    <message>
        <source>IDS_SHAPE_PORTRAIT</source>
        <translation>%1 книжная</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LIKE_TILES</source>
        <translation>Как у плиток</translation>
    </message>
    <message>
        <source>IDS_SHAPE_RESOLVED_TIP</source>
        <translation>Форма большинства ваших плиток</translation>
    </message>
    <message>
        <source>IDS_CROP</source>
        <translation>О&amp;брезка:</translation>
    </message>
    <message>
        <source>IDS_CROP_TIP</source>
        <translation>Какую часть каждого фото сохраняет плитка:
Центр: середину
Детали: часть с наибольшим количеством деталей и цвета
Лица: лица целиком; без лиц — как «Детали»</translation>
    </message>
    <message>
        <source>IDS_CROP_CENTRE</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>IDS_CROP_DETAIL</source>
        <translation>Детали</translation>
    </message>
    <message>
        <source>IDS_CROP_FACES</source>
        <translation>Лица</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;All images(*.jpg *.jpeg *.png *.bmp )</source>
        <translation>JPEG (*.jpg *.jpeg);;PNG (*.png);;Точечный рисунок (*.bmp);;Все изображения(*.jpg *.jpeg *.png *.bmp )</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Add Folder of Tiles</source>
        <translation>Добавить папку с плитками</translation>
    </message>
    <message>
        <source>All pictures this program reads (%1)</source>
        <translation>Все изображения, которые читает программа (%1)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>Изображение JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>Изображение BMP (*.bmp)</translation>
    </message>
    <message>
        <source>All images (*.jpg *.jpeg *.png *.bmp)</source>
        <translation>Все изображения (*.jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Zoomable web page, a new folder (*)</source>
        <translation>Масштабируемая веб-страница, новая папка (*)</translation>
    </message>
    <message>
        <source>mosaic</source>
        <translation>мозаика</translation>
    </message>
    <message>
        <source>%1 mosaic</source>
        <translation>%1 мозаика</translation>
    </message>
</context>
<context>
    <name>ImageFileWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: there is no image to save.</source>
        <translation>Не удалось сохранить «%1»: нет изображения для сохранения.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file name has no extension naming an image format, such as .jpg, .png or .bmp.</source>
        <translation>Не удалось сохранить «%1»: у имени файла нет расширения, указывающего формат изображения, например .jpg, .png или .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image format &quot;%2&quot; is not supported. Use .jpg, .png or .bmp.</source>
        <translation>Не удалось сохранить «%1»: формат изображения «%2» не поддерживается. Используйте .jpg, .png или .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than the JPEG format allows (%4 pixels in each direction). Save it as PNG or BMP instead.</source>
        <translation>Не удалось сохранить «%1»: размер изображения %2 x %3 пикселей превышает допустимый для формата JPEG (не более %4 пикселей по каждой стороне). Сохраните его в формате PNG или BMP.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is not enough memory to prepare the image for the %2 format.</source>
        <translation>Не удалось сохранить «%1»: недостаточно памяти, чтобы подготовить изображение для формата %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Не удалось сохранить «%1»: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image could not be encoded in the %2 format.</source>
        <translation>Не удалось сохранить «%1»: изображение невозможно закодировать в формате %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is no space left on the device.</source>
        <translation>Не удалось сохранить «%1»: на устройстве не осталось свободного места.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file could not be written.</source>
        <translation>Не удалось сохранить «%1»: не удалось записать файл.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than PNG readers accept (%4 pixels in each direction). Save it as BMP instead.</source>
        <translation>Не удалось сохранить «%1»: изображение размером %2 x %3 пикс. больше, чем принимают программы чтения PNG (%4 пикс. по каждой стороне). Сохраните его в формате BMP.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than a BMP file holds. Save it as PNG instead.</source>
        <translation>Не удалось сохранить «%1»: изображение размером %2 x %3 пикс. больше, чем вмещает файл BMP. Сохраните его в формате PNG.</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot; was cancelled.</source>
        <translation>Сохранение «%1» отменено.</translation>
    </message>
</context>
<context>
    <name>ZoomablePageWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: a file or a folder with other files has that name. Choose a new or an empty folder.</source>
        <translation>Не удалось сохранить «%1»: это имя носит файл или папка с другими файлами. Выберите новую или пустую папку.</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>IDS_CANCELLING</source>
        <translation>Отмена…</translation>
    </message>
    <message>
        <source>IDS_PERCENT</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>IDS_PLEASE_WAIT</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>IDS_PROGRESS</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>IDS_WAIT_GENERATING</source>
        <translation>Создание мозаики…</translation>
    </message>
    <message>
        <source>IDS_WAIT_SAVING</source>
        <translation>Сохранение…</translation>
    </message>
    <message>
        <source>IDS_WAIT_READING</source>
        <translation>Чтение изображения…</translation>
    </message>
    <message>
        <source>IDS_STOP_QUESTION</source>
        <translation>Задача ещё выполняется. Остановить её и закрыть окно?</translation>
    </message>
    <message>
        <source>IDS_STOP_GENERATING_QUESTION</source>
        <translation>Мозаика ещё создаётся. Остановить и закрыть окно?</translation>
    </message>
    <message>
        <source>IDS_STOP_SAVING_QUESTION</source>
        <translation>Мозаика ещё сохраняется. Остановить сохранение и закрыть окно? Файл не будет записан.</translation>
    </message>
    <message>
        <source>IDS_STOP</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>IDS_CONTINUE</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>IDS_PICTURE_MISSING</source>
        <translation>«%1» не существует (больше).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_FILE</source>
        <translation>«%1» — не файл, а папка или устройство.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NO_PERMISSION</source>
        <translation>«%1» не удаётся прочитать: доступ запрещён.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_PICTURE</source>
        <translation>«%1» — не изображение (или не того типа, который читает программа).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_DAMAGED</source>
        <translation>«%1» повреждён: изображение не удаётся декодировать.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE</source>
        <translation>«%1» слишком велик: %2 x %3 пикселей превышают возможности этого компьютера.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE_NO_SIZE</source>
        <translation>«%1» слишком велик для этого компьютера.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_INCOMPLETE</source>
        <translation>«%1» неполон: конец файла отсутствует, поэтому нижняя часть серая. Его всё же можно использовать.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The project &quot;%1&quot; is damaged or is not a Tesselon project. Nothing was changed.</source>
        <translation>Проект «%1» повреждён или не является проектом Tesselon. Ничего не изменено.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was saved by a newer version of Tesselon and cannot be opened here. Nothing was changed.</source>
        <translation>Проект «%1» сохранён более новой версией Tesselon и не может быть открыт здесь. Ничего не изменено.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; cannot be opened: %2. Nothing was changed.</source>
        <translation>Не удаётся открыть проект «%1»: %2. Ничего не изменено.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is larger than a project can be (%2 MB). Nothing was changed.</source>
        <translation>Проект «%1» больше допустимого размера проекта (%2 МБ). Ничего не изменено.</translation>
    </message>
    <message>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>Не удалось сохранить проект как «%1»: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… и ещё %1</translation>
    </message>
    <message>
        <source>These files of the project &quot;%1&quot; were not found; it was opened without them:</source>
        <translation>Эти файлы проекта «%1» не найдены; проект открыт без них:</translation>
    </message>
</context>
</TS>
