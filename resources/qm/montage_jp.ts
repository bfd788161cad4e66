<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>背景を選択(&amp;S)</translation>
    </message>
    <message>
        <source>IDS_OPEN_TILE</source>
        <translation>タイルを選択(&amp;T)</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>実際のサイズ(&amp;A)</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>ウィンドウに合わせる(&amp;F)</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>拡大(&amp;Z)</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>オンラインヘルプ(&amp;O)</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>製品に関するよくある質問(&amp;P)</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>カスタマーサービスに問い合わせる(&amp;C)</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>保存しないと、変更内容は失われます。</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>保存しない(&amp;D)</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>モザイクを作成できませんでした。このコンピューターのメモリには大きすぎます。ほかのプログラムを閉じてもう一度試すか、前に戻ってより小さい背景を選んでください。</translation>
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
        <translation>プロジェクトを開く(&amp;O)...</translation>
    </message>
    <message>
        <source>IDS_OPEN_RECENT</source>
        <translation>最近使ったプロジェクト(&amp;R)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT</source>
        <translation>プロジェクトを保存(&amp;P)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_AS</source>
        <translation>プロジェクトに名前を付けて保存(&amp;J)...</translation>
    </message>
    <message>
        <source>IDS_PROJECT_FILTER</source>
        <translation>Tesselon プロジェクト (*.tesselon)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_PROMPT</source>
        <translation>プロジェクトに保存されていない変更があります。保存しないと失われます。</translation>
    </message>
    <message>
        <source>IDS_SAVE_BOTH_PROMPT</source>
        <translation>保存しないと、モザイクとプロジェクトの変更内容は失われます。</translation>
    </message>
</context>
<context>
    <name>IQBackgroundFrame</name>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>背景を選択(&amp;S)</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>IDS_1_STEP</source>
        <translation>ステップ 1: 背景にする画像を 1 枚選択してください。</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>画像を開けませんでした。</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_VIEW</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>IDS_ACC_ZOOM</source>
        <translation>ズーム</translation>
    </message>
</context>
<context>
    <name>IQTilesFrame</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>IDS_2_STEP</source>
        <translation>ステップ 2: タイルにする画像を選択してください。5 枚以上をお勧めします。</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>IDS_SELECT_TILES</source>
        <translation>タイルを選択(&amp;S)</translation>
    </message>
    <message>
        <source>IDS_REMOVE_TILE</source>
        <translation>選択項目を削除(&amp;R)</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER</source>
        <translation>フォルダーを追加(&amp;A)</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER_TIP</source>
        <translation>フォルダーとそのサブフォルダーの画像をタイルとして追加します。ファイルやフォルダーをリストにドロップすることもできます。</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT</source>
        <translation>
            <numerusform>タイル %n 枚</numerusform>
        </translation>
    </message>
    <message>
        <source>IDS_NO_PICTURES_FOUND</source>
        <translation>フォルダーとそのサブフォルダーに画像が見つかりませんでした。</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_ACC_TILE_LIST</source>
        <translation>タイル画像</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT_UNUSABLE</source>
        <translation>
            <numerusform>%1、使用不可 %n 枚</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>IDS_NO_USABLE_TILE</source>
        <translation>
            <numerusform>モザイクを作成できません：%n 枚のタイルのどれも使えません。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQMontageFrame</name>
    <message>
        <source>IDS_FINAL_STEP</source>
        <translation>最終ステップ: 設定とフレームを調整して、すてきなモザイクを作りましょう。</translation>
    </message>
    <message>
        <source>IDS_FRAME</source>
        <translation>フレーム(&amp;A):</translation>
    </message>
    <message>
        <source>IDS_FRAME_NONE</source>
        <translation>フレームなし</translation>
    </message>
    <message>
        <source>IDS_FRAME_STAMP</source>
        <translation>切手</translation>
    </message>
    <message>
        <source>IDS_FRAME_TORN</source>
        <translation>破れた紙</translation>
    </message>
    <message>
        <source>IDS_FRAME_BRUSHED</source>
        <translation>筆のタッチ</translation>
    </message>
    <message>
        <source>IDS_FRAME_SOFT</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>IDS_FRAME_SCALLOPED</source>
        <translation>波形の縁</translation>
    </message>
    <message>
        <source>IDS_FRAME_SQUARES</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>IDS_FRAME_CLOUD</source>
        <translation>雲</translation>
    </message>
    <message>
        <source>IDS_FRAME_CIRCLE</source>
        <translation>円</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_OUTDATED</source>
        <translation>設定が変更されました。「生成」をクリックすると適用されます。</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST</source>
        <translation>タイルの一覧も保存 (CSV)(&amp;L)</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST_TIP</source>
        <translation>モザイクの横に同じ名前の CSV ファイルを保存します：各セルの写真と、その行・列・ピクセル位置。</translation>
    </message>
    <message>
        <source>IDS_LEAVE_PHOTO_OUT</source>
        <translation>この写真を除外(&amp;L)</translation>
    </message>
    <message>
        <source>IDS_SHOW_IN_FOLDER</source>
        <translation>フォルダーに表示(&amp;F)</translation>
    </message>
    <message>
        <source>IDS_TILES_CHANGED</source>
        <translation>写真を除外しました。「生成」をクリックすると適用されます。</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>モード:</translation>
    </message>
    <message>
        <source>IDS_TILE</source>
        <translation>グリッド(&amp;T)</translation>
    </message>
    <message>
        <source>IDS_INTERLACE</source>
        <translation>互い違い(&amp;I)</translation>
    </message>
    <message>
        <source>IDS_COLUMN</source>
        <translation>列数(&amp;C):</translation>
    </message>
    <message>
        <source>IDS_TILE_SIZE</source>
        <translation>タイルサイズ(&amp;Z):</translation>
    </message>
    <message>
        <source>IDS_MACTH_COLOR</source>
        <translation>色を合わせる(&amp;M)</translation>
    </message>
    <message>
        <source>IDS_MONATGE_TIPS</source>
        <translation>「生成」をクリックして設定を適用します</translation>
    </message>
    <message>
        <source>IDS_CREATE</source>
        <translation>生成(&amp;G)</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>別名で保存(&amp;S)</translation>
    </message>
    <message>
        <source>IDS_STARTOVER</source>
        <translation>新しいモザイク(&amp;N)</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>保存しないと、変更内容は失われます。</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>保存しない(&amp;D)</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>モザイクを作成できませんでした。高さまたは幅が 65,535 ピクセルを超え、画像ファイルに収まりません。列数を減らすか、タイルサイズを小さくしてください。</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_MEMORY</source>
        <translation>モザイクを作成できませんでした。このコンピューターのメモリには大きすぎます。列数を減らすか、タイルサイズを小さくしてください。</translation>
    </message>
    <message>
        <source>IDS_TINT_STRENGTH</source>
        <translation>色合いの強さ(&amp;E):</translation>
    </message>
    <message>
        <source>IDS_TILE_CHOICE</source>
        <translation>タイルの選び方:</translation>
    </message>
    <message>
        <source>IDS_RANDOM</source>
        <translation>ランダム(&amp;R)</translation>
    </message>
    <message>
        <source>IDS_BY_COLOR</source>
        <translation>色で選ぶ(&amp;Y)</translation>
    </message>
    <message>
        <source>IDS_REPEAT_DISTANCE</source>
        <translation>繰り返し間隔(&amp;D):</translation>
    </message>
    <message>
        <source>IDS_MAX_USES</source>
        <translation>タイルごとの最大使用数(&amp;U):</translation>
    </message>
    <message>
        <source>IDS_NO_LIMIT</source>
        <translation>制限なし</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO</source>
        <translation>すべての写真を使う(&amp;P)</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO_TIP</source>
        <translation>すべての写真が少なくとも一度、最もよく合うセルに現れます。写真の数以上のセルが必要です。セルが少ない場合は、各セルに異なる写真を表示します。</translation>
    </message>
    <message>
        <source>IDS_LIVE</source>
        <translation>ライブ(&amp;J)</translation>
    </message>
    <message>
        <source>IDS_LIVE_TIP</source>
        <translation>オプションを変えるとすぐに新しいモザイクを表示します。「生成」を押す必要はありません。まず簡易プレビュー、次に完全なモザイクを表示します。</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_TOO_LARGE_FILE_FIRST</source>
        <translation>モザイクを作成できませんでした。背景が幅に比べて縦に長すぎるため、モザイクの高さが 65,535 ピクセルを超え、画像ファイルに収まりません。前に戻り、縦横比の極端でない背景を選んでください。</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_TILE</source>
        <translation>モザイクを作成できませんでした。使用できるタイル画像がありません。タイルのページでタイル画像を選んでください。</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_BACKGROUND</source>
        <translation>モザイクを作成できませんでした。背景画像を読み込めません。最初のステップに戻り、別の背景を選んでください。</translation>
    </message>
    <message>
        <source>IDS_DPI</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>IDS_DPI_TIP</source>
        <translation>印刷解像度（1 インチあたりのドット数）。画像ファイルに保存されます</translation>
    </message>
    <message>
        <source>IDS_PRINT_SIZE</source>
        <translation>印刷: %1 x %2 %3、タイル %4 %3</translation>
    </message>
    <message>
        <source>IDS_SMALL_TILES_WARNING</source>
        <translation>タイルは %1 未満で印刷されます</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PIX</source>
        <translation>%1 x %2 ピクセルになります</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PRINT_SIZE</source>
        <translation>印刷サイズは %1 x %2 %3、タイル %4 %3 になります</translation>
    </message>
    <message>
        <source>IDS_PLANNED_TIP</source>
        <translation>現在の設定で作成される結果です。「生成」をクリックすると作成されます。</translation>
    </message>
    <message>
        <source>IDS_CM</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>IDS_INCH</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>IDS_ACC_RESOLUTION</source>
        <translation>印刷解像度</translation>
    </message>
    <message>
        <source>IDS_ACC_ZOOM</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>IDS_ACC_MOSAIC_VIEW</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_THUMBNAIL</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE</source>
        <translation>タイルの形(&amp;W):</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE_TIP</source>
        <translation>タイルの縦横比です。タイルサイズで幅が決まり、高さは形から決まります。</translation>
    </message>
    <message>
        <source>IDS_SHAPE_SQUARE</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LANDSCAPE</source>
        <translation>%1 横長</translation>
    </message>
    <message>
        <source>IDS_SHAPE_PORTRAIT</source>
        <translation>%1 縦長</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LIKE_TILES</source>
        <translation>タイル画像に合わせる</translation>
    </message>
    <message>
        <source>IDS_SHAPE_RESOLVED_TIP</source>
        <translation>多くのタイル画像の形</translation>
    </message>
    <message>
        <source>IDS_CROP</source>
        <translation>切り抜き(&amp;O):</translation>
    </message>
    <message>
        <source>IDS_CROP_TIP</source>
        <translation>各写真のどの部分をタイルに残すか:
中央: 写真の中央
ディテール: 細部と色が最も豊かな部分
顔: 顔を丸ごと残す。顔がなければディテールと同じ</translation>
    </message>
    <message>
        <source>IDS_CROP_CENTRE</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>IDS_CROP_DETAIL</source>
        <translation>ディテール</translation>
    </message>
    <message>
        <source>IDS_CROP_FACES</source>
        <translation>顔</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;All images(*.jpg *.jpeg *.png *.bmp )</source>
        <translation>JPEG (*.jpg *.jpeg);;PNG (*.png);;ビットマップ (*.bmp);;すべての画像(*.jpg *.jpeg *.png *.bmp )</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>Add Folder of Tiles</source>
        <translation>タイルのフォルダーを追加</translation>
    </message>
    <message>
        <source>All pictures this program reads (%1)</source>
        <translation>このプログラムが読めるすべての画像 (%1)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG 画像 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>BMP 画像 (*.bmp)</translation>
    </message>
    <message>
        <source>All images (*.jpg *.jpeg *.png *.bmp)</source>
        <translation>すべての画像 (*.jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Zoomable web page, a new folder (*)</source>
        <translation>ズームできるウェブページ（新しいフォルダー） (*)</translation>
    </message>
    <message>
        <source>mosaic</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>%1 mosaic</source>
        <translation>%1 モザイク</translation>
    </message>
</context>
<context>
    <name>ImageFileWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: there is no image to save.</source>
        <translation>「%1」を保存できませんでした。保存する画像がありません。</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file name has no extension naming an image format, such as .jpg, .png or .bmp.</source>
        <translation>「%1」を保存できませんでした。ファイル名に画像形式を示す拡張子 (.jpg、.png、.bmp など) がありません。</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image format &quot;%2&quot; is not supported. Use .jpg, .png or .bmp.</source>
        <translation>「%1」を保存できませんでした。画像形式「%2」はサポートされていません。.jpg、.png、または .bmp を使用してください。</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than the JPEG format allows (%4 pixels in each direction). Save it as PNG or BMP instead.</source>
        <translation>「%1」を保存できませんでした。画像のサイズ (%2 x %3 ピクセル) が JPEG 形式の上限 (各方向 %4 ピクセル) を超えています。代わりに PNG または BMP 形式で保存してください。</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is not enough memory to prepare the image for the %2 format.</source>
        <translation>「%1」を保存できませんでした。画像を %2 形式用に準備するためのメモリが不足しています。</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>「%1」を保存できませんでした。%2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image could not be encoded in the %2 format.</source>
        <translation>「%1」を保存できませんでした。画像を %2 形式でエンコードできませんでした。</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is no space left on the device.</source>
        <translation>「%1」を保存できませんでした。デバイスに空き容量がありません。</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file could not be written.</source>
        <translation>「%1」を保存できませんでした。ファイルに書き込めませんでした。</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than PNG readers accept (%4 pixels in each direction). Save it as BMP instead.</source>
        <translation>&quot;%1&quot; を保存できませんでした: 画像は %2 x %3 ピクセルで、PNG の読み込みソフトが受け付ける大きさ（各方向 %4 ピクセル）を超えています。代わりに BMP で保存してください。</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than a BMP file holds. Save it as PNG instead.</source>
        <translation>&quot;%1&quot; を保存できませんでした: 画像は %2 x %3 ピクセルで、BMP ファイルに収まる大きさを超えています。代わりに PNG で保存してください。</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot; was cancelled.</source>
        <translation>「%1」の保存をキャンセルしました。</translation>
    </message>
</context>
<context>
    <name>ZoomablePageWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: a file or a folder with other files has that name. Choose a new or an empty folder.</source>
        <translation>「%1」を保存できませんでした。同じ名前のファイル、またはほかのファイルが入ったフォルダーがあります。新しいフォルダーか空のフォルダーを選んでください。</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>IDS_CANCELLING</source>
        <translation>キャンセル中…</translation>
    </message>
    <message>
        <source>IDS_PERCENT</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>IDS_PLEASE_WAIT</source>
        <translation>お待ちください</translation>
    </message>
    <message>
        <source>IDS_PROGRESS</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>IDS_WAIT_GENERATING</source>
        <translation>モザイクを作成中…</translation>
    </message>
    <message>
        <source>IDS_WAIT_SAVING</source>
        <translation>保存中…</translation>
    </message>
    <message>
        <source>IDS_WAIT_READING</source>
        <translation>画像を読み込み中…</translation>
    </message>
    <message>
        <source>IDS_STOP_QUESTION</source>
        <translation>処理がまだ実行中です。中止してウィンドウを閉じますか？</translation>
    </message>
    <message>
        <source>IDS_STOP_GENERATING_QUESTION</source>
        <translation>モザイクはまだ作成中です。中止してウィンドウを閉じますか？</translation>
    </message>
    <message>
        <source>IDS_STOP_SAVING_QUESTION</source>
        <translation>モザイクはまだ保存中です。保存を中止してウィンドウを閉じますか？ファイルは書き込まれません。</translation>
    </message>
    <message>
        <source>IDS_STOP</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>IDS_CONTINUE</source>
        <translation>続行</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>IDS_PICTURE_MISSING</source>
        <translation>「%1」は存在しません。</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_FILE</source>
        <translation>「%1」はファイルではなく、フォルダーかデバイスです。</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NO_PERMISSION</source>
        <translation>「%1」を読み込めません：アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_PICTURE</source>
        <translation>「%1」は画像ではありません（またはこのプログラムが読めない種類です）。</translation>
    </message>
    <message>
        <source>IDS_PICTURE_DAMAGED</source>
        <translation>「%1」は破損しています：画像をデコードできません。</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE</source>
        <translation>「%1」は大きすぎます：%2 x %3 ピクセルはこのコンピューターの処理能力を超えています。</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE_NO_SIZE</source>
        <translation>「%1」はこのコンピューターで扱うには大きすぎます。</translation>
    </message>
    <message>
        <source>IDS_PICTURE_INCOMPLETE</source>
        <translation>「%1」は不完全です：末尾が欠けているため、下部が灰色になります。このままでも使えます。</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The project &quot;%1&quot; is damaged or is not a Tesselon project. Nothing was changed.</source>
        <translation>プロジェクト「%1」は壊れているか、Tesselon のプロジェクトではありません。何も変更されていません。</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was saved by a newer version of Tesselon and cannot be opened here. Nothing was changed.</source>
        <translation>プロジェクト「%1」は新しいバージョンの Tesselon で保存されたため、ここでは開けません。何も変更されていません。</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; cannot be opened: %2. Nothing was changed.</source>
        <translation>プロジェクト「%1」を開けません: %2。何も変更されていません。</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is larger than a project can be (%2 MB). Nothing was changed.</source>
        <translation>プロジェクト「%1」はプロジェクトの上限（%2 MB）を超えています。何も変更されていません。</translation>
    </message>
    <message>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>プロジェクトを「%1」として保存できませんでした: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>…ほか %1 件</translation>
    </message>
    <message>
        <source>These files of the project &quot;%1&quot; were not found; it was opened without them:</source>
        <translation>プロジェクト「%1」の次のファイルが見つかりません。これらを除いて開きました:</translation>
    </message>
</context>
</TS>
