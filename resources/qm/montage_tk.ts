<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>&amp;Arka Planı Seç</translation>
    </message>
    <message>
        <source>IDS_OPEN_TILE</source>
        <translation>Karoları &amp;Seç</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>&amp;Farklı Kaydet...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>&amp;Gerçek Boyut</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>&amp;Pencereye Sığdır</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>&amp;Yakınlaştır</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>&amp;Uzaklaştır</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>&amp;Çevrimiçi Yardım</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>&amp;Ürün SSS</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>&amp;Müşteri Hizmetlerine Ulaşın</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Değişikliklerinizi kaydetmezseniz kaybolacaklar.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>K&amp;aydetme</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Mozaik oluşturulamadı: Bu bilgisayarın belleği için çok büyük olurdu. Diğer programları kapatıp yeniden deneyin ya da geri dönüp daha küçük bir arka plan seçin.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>IDS_FILE_MNEMONIC</source>
        <translation>D</translation>
    </message>
    <message>
        <source>IDS_VIEW_MNEMONIC</source>
        <translation>G</translation>
    </message>
    <message>
        <source>IDS_HELP_MNEMONIC</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>IDS_OPEN_PROJECT</source>
        <translation>&amp;Proje Aç...</translation>
    </message>
    <message>
        <source>IDS_OPEN_RECENT</source>
        <translation>Son Pro&amp;jeler</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT</source>
        <translation>Projeyi Ka&amp;ydet</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_AS</source>
        <translation>Projeyi Farklı Kay&amp;det...</translation>
    </message>
    <message>
        <source>IDS_PROJECT_FILTER</source>
        <translation>Tesselon projeleri (*.tesselon)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_PROMPT</source>
        <translation>Projede kaydedilmemiş değişiklikler var. Kaydetmezseniz kaybolacaklar.</translation>
    </message>
    <message>
        <source>IDS_SAVE_BOTH_PROMPT</source>
        <translation>Mozaiği ve projedeki değişiklikleri kaydetmezseniz kaybolacaklar.</translation>
    </message>
</context>
<context>
    <name>IQBackgroundFrame</name>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>&amp;Arka Planı Seç</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>&amp;İleri</translation>
    </message>
    <message>
        <source>IDS_1_STEP</source>
        <translation>Adım 1: Arka plan olarak bir görüntü seçin.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Resim açılamadı.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>piksel</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_VIEW</source>
        <translation>Arka plan resmi</translation>
    </message>
    <message>
        <source>IDS_ACC_ZOOM</source>
        <translation>Yakınlaştırma</translation>
    </message>
</context>
<context>
    <name>IQTilesFrame</name>
    <message>
        <source>Frame</source>
        <translation>Çerçeve</translation>
    </message>
    <message>
        <source>IDS_2_STEP</source>
        <translation>Adım 2: Karo görüntülerini seçin. En az 5 görüntü önerilir.</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>G&amp;eri</translation>
    </message>
    <message>
        <source>IDS_SELECT_TILES</source>
        <translation>&amp;Karoları Seç</translation>
    </message>
    <message>
        <source>IDS_REMOVE_TILE</source>
        <translation>&amp;Seçilenleri Kaldır</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>&amp;İleri</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER</source>
        <translation>K&amp;lasör Ekle</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER_TIP</source>
        <translation>Bir klasördeki ve alt klasörlerindeki görüntüleri karo olarak ekler. Dosya ve klasörleri listeye sürükleyip bırakabilirsiniz.</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT</source>
        <translation>
            <numerusform>%n karo</numerusform>
        </translation>
    </message>
    <message>
        <source>IDS_NO_PICTURES_FOUND</source>
        <translation>Klasörde veya alt klasörlerinde hiç görüntü bulunamadı.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>IDS_ACC_TILE_LIST</source>
        <translation>Karo resimleri</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT_UNUSABLE</source>
        <translation>
            <numerusform>%1, %n kullanılamaz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>IDS_NO_USABLE_TILE</source>
        <translation>
            <numerusform>Mozaik oluşturulamıyor: %n karodan hiçbiri kullanılamıyor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQMontageFrame</name>
    <message>
        <source>IDS_FINAL_STEP</source>
        <translation>Son adım: Harika bir mozaik oluşturmak için ayarları ve çerçeveyi düzenleyin.</translation>
    </message>
    <message>
        <source>IDS_FRAME</source>
        <translation>&amp;Çerçeveler:</translation>
    </message>
    <message>
        <source>IDS_FRAME_NONE</source>
        <translation>Çerçeve yok</translation>
    </message>
    <message>
        <source>IDS_FRAME_STAMP</source>
        <translation>Posta pulu</translation>
    </message>
    <message>
        <source>IDS_FRAME_TORN</source>
        <translation>Yırtık kâğıt</translation>
    </message>
    <message>
        <source>IDS_FRAME_BRUSHED</source>
        <translation>Fırça darbeleri</translation>
    </message>
    <message>
        <source>IDS_FRAME_SOFT</source>
        <translation>Yumuşak kenarlar</translation>
    </message>
    <message>
        <source>IDS_FRAME_SCALLOPED</source>
        <translation>Dalgalı kenar</translation>
    </message>
    <message>
        <source>IDS_FRAME_SQUARES</source>
        <translation>Kareler</translation>
    </message>
    <message>
        <source>IDS_FRAME_CLOUD</source>
        <translation>Bulut</translation>
    </message>
    <message>
        <source>IDS_FRAME_CIRCLE</source>
        <translation>Daire</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_OUTDATED</source>
        <translation>Ayarlar değişti. Uygulamak için Oluştur'a tıklayın.</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST</source>
        <translation>Karo listesini de kaydet (&amp;CSV)</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST_TIP</source>
        <translation>Mozaiğin yanına aynı adlı bir CSV dosyası kaydeder: her hücrenin fotoğrafı, satırı, sütunu ve piksel cinsinden konumu.</translation>
    </message>
    <message>
        <source>IDS_LEAVE_PHOTO_OUT</source>
        <translation>Bu fotoğrafı &amp;hariç tut</translation>
    </message>
    <message>
        <source>IDS_SHOW_IN_FOLDER</source>
        <translation>&amp;Klasörde göster</translation>
    </message>
    <message>
        <source>IDS_TILES_CHANGED</source>
        <translation>Fotoğraflar çıkarıldı. Uygulamak için Oluştur'a tıklayın.</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Mod:</translation>
    </message>
    <message>
        <source>IDS_TILE</source>
        <translation>&amp;Izgara</translation>
    </message>
    <message>
        <source>IDS_INTERLACE</source>
        <translation>&amp;Kaydırmalı</translation>
    </message>
    <message>
        <source>IDS_COLUMN</source>
        <translation>&amp;Sütun Sayısı:</translation>
    </message>
    <message>
        <source>IDS_TILE_SIZE</source>
        <translation>Karo &amp;Boyutu:</translation>
    </message>
    <message>
        <source>IDS_MACTH_COLOR</source>
        <translation>&amp;Rengi Eşleştir</translation>
    </message>
    <message>
        <source>IDS_MONATGE_TIPS</source>
        <translation>Ayarlarınızı uygulamak için Oluştur'a tıklayın</translation>
    </message>
    <message>
        <source>IDS_CREATE</source>
        <translation>O&amp;luştur</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>G&amp;eri</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>&amp;Farklı Kaydet</translation>
    </message>
    <message>
        <source>IDS_STARTOVER</source>
        <translation>Yeni Mo&amp;zaik</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>piksel</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Değişikliklerinizi kaydetmezseniz kaybolacaklar.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>K&amp;aydetme</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Mozaik oluşturulamadı: Yüksekliği veya genişliği 65.535 pikseli aşardı; bu, bir resim dosyasının alabileceğinden fazladır. Daha az sütun veya daha küçük bir karo boyutu deneyin.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_MEMORY</source>
        <translation>Mozaik oluşturulamadı: Bu bilgisayarın belleği için çok büyük olurdu. Daha az sütun veya daha küçük bir karo boyutu deneyin.</translation>
    </message>
    <message>
        <source>IDS_TINT_STRENGTH</source>
        <translation>Renk &amp;Tonu Gücü:</translation>
    </message>
    <message>
        <source>IDS_TILE_CHOICE</source>
        <translation>Karo Seçimi:</translation>
    </message>
    <message>
        <source>IDS_RANDOM</source>
        <translation>R&amp;astgele</translation>
    </message>
    <message>
        <source>IDS_BY_COLOR</source>
        <translation>Re&amp;nge Göre</translation>
    </message>
    <message>
        <source>IDS_REPEAT_DISTANCE</source>
        <translation>Tekrar &amp;Mesafesi:</translation>
    </message>
    <message>
        <source>IDS_MAX_USES</source>
        <translation>Kar&amp;o Başına En Çok Kullanım:</translation>
    </message>
    <message>
        <source>IDS_NO_LIMIT</source>
        <translation>Sınırsız</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO</source>
        <translation>&amp;Her fotoğrafı kullan</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO_TIP</source>
        <translation>Her fotoğraf en az bir kez, en iyi uyduğu hücrede görünür. Bunun için en az fotoğraf sayısı kadar hücre gerekir; daha azsa her hücre farklı bir fotoğraf gösterir.</translation>
    </message>
    <message>
        <source>IDS_LIVE</source>
        <translation>Canl&amp;ı</translation>
    </message>
    <message>
        <source>IDS_LIVE_TIP</source>
        <translation>Bir seçenek değişir değişmez yeni mozaiği gösterir, Oluştur’a basmanız gerekmez: önce hızlı bir önizleme, ardından mozaiğin tamamı.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_TOO_LARGE_FILE_FIRST</source>
        <translation>Mozaik oluşturulamadı: Arka plan genişliğine göre o kadar yüksek ki mozaiğin yüksekliği 65.535 pikseli aşardı; bu, bir resim dosyasının alabileceğinden fazladır. Geri dönün ve daha az aşırı oranlara sahip bir arka plan seçin.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_TILE</source>
        <translation>Mozaik oluşturulamadı: Kullanılacak karo resmi yok. Karolar sayfasında karo resimleri seçin.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_BACKGROUND</source>
        <translation>Mozaik oluşturulamadı: Arka plan resmi okunamıyor. İlk adıma dönün ve başka bir arka plan seçin.</translation>
    </message>
    <message>
        <source>IDS_DPI</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>IDS_DPI_TIP</source>
        <translation>İnç başına nokta cinsinden baskı çözünürlüğü; resim dosyasına kaydedilir</translation>
    </message>
    <message>
        <source>IDS_PRINT_SIZE</source>
        <translation>Baskı: %1 x %2 %3, karo %4 %3</translation>
    </message>
    <message>
        <source>IDS_SMALL_TILES_WARNING</source>
        <translation>Karolar %1 boyutundan küçük basılacak</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PIX</source>
        <translation>%1 x %2 piksel olacak</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PRINT_SIZE</source>
        <translation>%1 x %2 %3 basılacak, karo %4 %3</translation>
    </message>
    <message>
        <source>IDS_PLANNED_TIP</source>
        <translation>Geçerli ayarların oluşturacağı sonuç. Oluşturmak için Oluştur'a tıklayın.</translation>
    </message>
    <message>
        <source>IDS_CM</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>IDS_INCH</source>
        <translation>inç</translation>
    </message>
    <message>
        <source>IDS_ACC_RESOLUTION</source>
        <translation>Baskı çözünürlüğü</translation>
    </message>
    <message>
        <source>IDS_ACC_ZOOM</source>
        <translation>Yakınlaştırma</translation>
    </message>
    <message>
        <source>IDS_ACC_MOSAIC_VIEW</source>
        <translation>Mozaik</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_THUMBNAIL</source>
        <translation>Arka plan resmi</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE</source>
        <translation>Karo &amp;Şekli:</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE_TIP</source>
        <translation>Karoların en-boy oranı. Karo boyutu genişliği belirler; yükseklik şekle göre belirlenir.</translation>
    </message>
    <message>
        <source>IDS_SHAPE_SQUARE</source>
        <translation>Kare</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LANDSCAPE</source>
        <translation>%1 yatay</translation>
    </message>
    <message>
        <source>IDS_SHAPE_PORTRAIT</source>
        <translation>%1 dikey</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LIKE_TILES</source>
        <translation>Karolar gibi</translation>
    </message>
    <message>
        <source>IDS_SHAPE_RESOLVED_TIP</source>
        <translation>Karolarınızın çoğunun şekli</translation>
    </message>
    <message>
        <source>IDS_CROP</source>
        <translation>Kır&amp;pma:</translation>
    </message>
    <message>
        <source>IDS_CROP_TIP</source>
        <translation>Her fotoğrafın hangi bölümünün karoda kalacağı:
Orta: fotoğrafın ortası
Ayrıntı: en çok ayrıntı ve renk içeren bölüm
Yüzler: yüzler bütün olarak; yüz yoksa Ayrıntı gibi</translation>
    </message>
    <message>
        <source>IDS_CROP_CENTRE</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>IDS_CROP_DETAIL</source>
        <translation>Ayrıntı</translation>
    </message>
    <message>
        <source>IDS_CROP_FACES</source>
        <translation>Yüzler</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Dosya Aç</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;All images(*.jpg *.jpeg *.png *.bmp )</source>
        <translation>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bit eşlem (*.bmp);;Tüm görüntüler(*.jpg *.jpeg *.png *.bmp )</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı Kaydet</translation>
    </message>
    <message>
        <source>Add Folder of Tiles</source>
        <translation>Karo Klasörü Ekle</translation>
    </message>
    <message>
        <source>All pictures this program reads (%1)</source>
        <translation>Bu programın okuduğu tüm resimler (%1)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG resmi (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG resmi (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>BMP resmi (*.bmp)</translation>
    </message>
    <message>
        <source>All images (*.jpg *.jpeg *.png *.bmp)</source>
        <translation>Tüm resimler (*.jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Zoomable web page, a new folder (*)</source>
        <translation>Yakınlaştırılabilir web sayfası, yeni bir klasör (*)</translation>
    </message>
    <message>
        <source>mosaic</source>
        <translation>mozaik</translation>
    </message>
    <message>
        <source>%1 mosaic</source>
        <translation>%1 mozaik</translation>
    </message>
</context>
<context>
    <name>ImageFileWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: there is no image to save.</source>
        <translation>&quot;%1&quot; kaydedilemedi: Kaydedilecek bir görüntü yok.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file name has no extension naming an image format, such as .jpg, .png or .bmp.</source>
        <translation>&quot;%1&quot; kaydedilemedi: Dosya adında .jpg, .png veya .bmp gibi bir görüntü biçimini belirten uzantı yok.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image format &quot;%2&quot; is not supported. Use .jpg, .png or .bmp.</source>
        <translation>&quot;%1&quot; kaydedilemedi: &quot;%2&quot; görüntü biçimi desteklenmiyor. Lütfen .jpg, .png veya .bmp kullanın.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than the JPEG format allows (%4 pixels in each direction). Save it as PNG or BMP instead.</source>
        <translation>&quot;%1&quot; kaydedilemedi: Görüntü %2 x %3 piksel; bu, JPEG biçiminin izin verdiğinden büyük (her yönde en fazla %4 piksel). Bunun yerine PNG veya BMP olarak kaydedin.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is not enough memory to prepare the image for the %2 format.</source>
        <translation>&quot;%1&quot; kaydedilemedi: Görüntüyü %2 biçimine hazırlamak için yeterli bellek yok.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image could not be encoded in the %2 format.</source>
        <translation>&quot;%1&quot; kaydedilemedi: Görüntü %2 biçiminde kodlanamadı.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is no space left on the device.</source>
        <translation>&quot;%1&quot; kaydedilemedi: Aygıtta boş alan kalmadı.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file could not be written.</source>
        <translation>&quot;%1&quot; kaydedilemedi: Dosya yazılamadı.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than PNG readers accept (%4 pixels in each direction). Save it as BMP instead.</source>
        <translation>&quot;%1&quot; kaydedilemedi: resim %2 x %3 piksel, PNG okuyucularının kabul ettiğinden büyük (her yönde %4 piksel). Bunun yerine BMP olarak kaydedin.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than a BMP file holds. Save it as PNG instead.</source>
        <translation>&quot;%1&quot; kaydedilemedi: resim %2 x %3 piksel, bir BMP dosyasının alabileceğinden büyük. Bunun yerine PNG olarak kaydedin.</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot; was cancelled.</source>
        <translation>&quot;%1&quot; kaydı iptal edildi.</translation>
    </message>
</context>
<context>
    <name>ZoomablePageWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: a file or a folder with other files has that name. Choose a new or an empty folder.</source>
        <translation>&quot;%1&quot; kaydedilemedi: Bu adı taşıyan bir dosya ya da başka dosyalar içeren bir klasör var. Yeni ya da boş bir klasör seçin.</translation>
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
        <translation>İptal</translation>
    </message>
    <message>
        <source>IDS_CANCELLING</source>
        <translation>İptal ediliyor…</translation>
    </message>
    <message>
        <source>IDS_PERCENT</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>IDS_PLEASE_WAIT</source>
        <translation>Lütfen bekleyin</translation>
    </message>
    <message>
        <source>IDS_PROGRESS</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>IDS_WAIT_GENERATING</source>
        <translation>Mozaik oluşturuluyor…</translation>
    </message>
    <message>
        <source>IDS_WAIT_SAVING</source>
        <translation>Kaydediliyor…</translation>
    </message>
    <message>
        <source>IDS_WAIT_READING</source>
        <translation>Resim okunuyor…</translation>
    </message>
    <message>
        <source>IDS_STOP_QUESTION</source>
        <translation>Bir görev hâlâ çalışıyor. Durdurulup pencere kapatılsın mı?</translation>
    </message>
    <message>
        <source>IDS_STOP_GENERATING_QUESTION</source>
        <translation>Mozaik hâlâ oluşturuluyor. Durdurulup pencere kapatılsın mı?</translation>
    </message>
    <message>
        <source>IDS_STOP_SAVING_QUESTION</source>
        <translation>Mozaik hâlâ kaydediliyor. Kaydetme durdurulup pencere kapatılsın mı? Dosya yazılmayacak.</translation>
    </message>
    <message>
        <source>IDS_STOP</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>IDS_CONTINUE</source>
        <translation>Devam et</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>IDS_PICTURE_MISSING</source>
        <translation>“%1” yok (artık yok).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_FILE</source>
        <translation>“%1” bir dosya değil, bir klasör ya da aygıt.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NO_PERMISSION</source>
        <translation>“%1” okunamıyor: izin reddedildi.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_PICTURE</source>
        <translation>“%1” bir resim değil (ya da bu programın okuduğu türden değil).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_DAMAGED</source>
        <translation>“%1” bozuk: resmi çözülemiyor.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE</source>
        <translation>“%1” çok büyük: %2 x %3 piksel bu bilgisayarın kaldırabileceğini aşıyor.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE_NO_SIZE</source>
        <translation>“%1” bu bilgisayarın kaldırabileceğinden büyük.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_INCOMPLETE</source>
        <translation>“%1” eksik: sonu yok, bu yüzden alt kısmı gri görünüyor. Yine de kullanılabilir.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The project &quot;%1&quot; is damaged or is not a Tesselon project. Nothing was changed.</source>
        <translation>&quot;%1&quot; projesi hasarlı ya da bir Tesselon projesi değil. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was saved by a newer version of Tesselon and cannot be opened here. Nothing was changed.</source>
        <translation>&quot;%1&quot; projesi Tesselon&apos;un daha yeni bir sürümüyle kaydedilmiş ve burada açılamıyor. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; cannot be opened: %2. Nothing was changed.</source>
        <translation>&quot;%1&quot; projesi açılamıyor: %2. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>dosya bulunamadı</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is larger than a project can be (%2 MB). Nothing was changed.</source>
        <translation>&quot;%1&quot; projesi bir projenin olabileceğinden büyük (%2 MB). Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>Proje &quot;%1&quot; olarak kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… ve %1 tane daha</translation>
    </message>
    <message>
        <source>These files of the project &quot;%1&quot; were not found; it was opened without them:</source>
        <translation>&quot;%1&quot; projesinin şu dosyaları bulunamadı; proje bunlar olmadan açıldı:</translation>
    </message>
</context>
</TS>
