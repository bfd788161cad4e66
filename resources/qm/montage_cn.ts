<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>选择背景(&amp;S)</translation>
    </message>
    <message>
        <source>IDS_OPEN_TILE</source>
        <translation>选择拼贴图片(&amp;T)</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>实际大小(&amp;A)</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>适合窗口(&amp;F)</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>放大(&amp;Z)</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>在线帮助(&amp;O)</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>产品常见问题(&amp;P)</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>联系客服(&amp;C)</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>如果不保存，您的更改将会丢失。</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>不保存(&amp;D)</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>无法生成马赛克：它对这台计算机的内存来说太大了。请关闭其他程序后重试，或返回并选择更小的背景。</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>确定</translation>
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
        <translation>打开项目(&amp;O)...</translation>
    </message>
    <message>
        <source>IDS_OPEN_RECENT</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT</source>
        <translation>保存项目(&amp;P)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_AS</source>
        <translation>项目另存为(&amp;J)...</translation>
    </message>
    <message>
        <source>IDS_PROJECT_FILTER</source>
        <translation>Tesselon 项目 (*.tesselon)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_PROMPT</source>
        <translation>项目有未保存的更改。如果不保存，这些更改将会丢失。</translation>
    </message>
    <message>
        <source>IDS_SAVE_BOTH_PROMPT</source>
        <translation>如果不保存，马赛克和项目的更改将会丢失。</translation>
    </message>
</context>
<context>
    <name>IQBackgroundFrame</name>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>选择背景(&amp;S)</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>下一步(&amp;N)</translation>
    </message>
    <message>
        <source>IDS_1_STEP</source>
        <translation>第 1 步：选择一张图片作为背景。</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>无法打开图片。</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_VIEW</source>
        <translation>背景图片</translation>
    </message>
    <message>
        <source>IDS_ACC_ZOOM</source>
        <translation>缩放</translation>
    </message>
</context>
<context>
    <name>IQTilesFrame</name>
    <message>
        <source>Frame</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>IDS_2_STEP</source>
        <translation>第 2 步：选择拼贴图片。建议至少选择 5 张。</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>上一步(&amp;B)</translation>
    </message>
    <message>
        <source>IDS_SELECT_TILES</source>
        <translation>选择拼贴图片(&amp;S)</translation>
    </message>
    <message>
        <source>IDS_REMOVE_TILE</source>
        <translation>移除所选(&amp;R)</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>下一步(&amp;N)</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER</source>
        <translation>添加文件夹(&amp;A)</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER_TIP</source>
        <translation>将文件夹及其子文件夹中的图片添加为拼贴图片。也可以将文件和文件夹拖放到列表中。</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT</source>
        <translation>
            <numerusform>%n 张拼贴图片</numerusform>
        </translation>
    </message>
    <message>
        <source>IDS_NO_PICTURES_FOUND</source>
        <translation>在该文件夹及其子文件夹中未找到任何图片。</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>IDS_ACC_TILE_LIST</source>
        <translation>拼贴图片</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT_UNUSABLE</source>
        <translation>
            <numerusform>%1，%n 张不可用</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>IDS_NO_USABLE_TILE</source>
        <translation>
            <numerusform>无法生成拼图：%n 张拼贴图片均不可用。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQMontageFrame</name>
    <message>
        <source>IDS_FINAL_STEP</source>
        <translation>最后一步：调整设置和边框，制作精彩的马赛克。</translation>
    </message>
    <message>
        <source>IDS_FRAME</source>
        <translation>边框(&amp;A)：</translation>
    </message>
    <message>
        <source>IDS_FRAME_NONE</source>
        <translation>无边框</translation>
    </message>
    <message>
        <source>IDS_FRAME_STAMP</source>
        <translation>邮票</translation>
    </message>
    <message>
        <source>IDS_FRAME_TORN</source>
        <translation>撕纸</translation>
    </message>
    <message>
        <source>IDS_FRAME_BRUSHED</source>
        <translation>笔刷</translation>
    </message>
    <message>
        <source>IDS_FRAME_SOFT</source>
        <translation>柔和边缘</translation>
    </message>
    <message>
        <source>IDS_FRAME_SCALLOPED</source>
        <translation>波浪花边</translation>
    </message>
    <message>
        <source>IDS_FRAME_SQUARES</source>
        <translation>方块</translation>
    </message>
    <message>
        <source>IDS_FRAME_CLOUD</source>
        <translation>云朵</translation>
    </message>
    <message>
        <source>IDS_FRAME_CIRCLE</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_OUTDATED</source>
        <translation>设置已更改。单击“生成”以应用。</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST</source>
        <translation>同时保存拼贴列表 (CSV)(&amp;L)</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST_TIP</source>
        <translation>在马赛克旁保存同名的 CSV 文件：每个单元格的照片及其行、列和像素位置。</translation>
    </message>
    <message>
        <source>IDS_LEAVE_PHOTO_OUT</source>
        <translation>排除此照片(&amp;L)</translation>
    </message>
    <message>
        <source>IDS_SHOW_IN_FOLDER</source>
        <translation>在文件夹中显示(&amp;F)</translation>
    </message>
    <message>
        <source>IDS_TILES_CHANGED</source>
        <translation>已排除照片。单击“生成”以应用。</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>IDS_TILE</source>
        <translation>网格(&amp;T)</translation>
    </message>
    <message>
        <source>IDS_INTERLACE</source>
        <translation>交错(&amp;I)</translation>
    </message>
    <message>
        <source>IDS_COLUMN</source>
        <translation>列数(&amp;C)：</translation>
    </message>
    <message>
        <source>IDS_TILE_SIZE</source>
        <translation>拼贴大小(&amp;Z)：</translation>
    </message>
    <message>
        <source>IDS_MACTH_COLOR</source>
        <translation>匹配颜色(&amp;M)</translation>
    </message>
    <message>
        <source>IDS_MONATGE_TIPS</source>
        <translation>单击“生成”应用您的设置</translation>
    </message>
    <message>
        <source>IDS_CREATE</source>
        <translation>生成(&amp;G)</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>上一步(&amp;B)</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>另存为(&amp;S)</translation>
    </message>
    <message>
        <source>IDS_STARTOVER</source>
        <translation>新建马赛克(&amp;N)</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>如果不保存，您的更改将会丢失。</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>不保存(&amp;D)</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>无法生成马赛克：它的高度或宽度将超过 65,535 像素，超出图像文件所能容纳的范围。请减少列数或使用更小的拼贴大小。</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_MEMORY</source>
        <translation>无法生成马赛克：它对这台计算机的内存来说太大了。请减少列数或使用更小的拼贴大小。</translation>
    </message>
    <message>
        <source>IDS_TINT_STRENGTH</source>
        <translation>着色强度(&amp;E)：</translation>
    </message>
    <message>
        <source>IDS_TILE_CHOICE</source>
        <translation>拼贴选择：</translation>
    </message>
    <message>
        <source>IDS_RANDOM</source>
        <translation>随机(&amp;R)</translation>
    </message>
    <message>
        <source>IDS_BY_COLOR</source>
        <translation>按颜色(&amp;Y)</translation>
    </message>
    <message>
        <source>IDS_REPEAT_DISTANCE</source>
        <translation>重复间距(&amp;D)：</translation>
    </message>
    <message>
        <source>IDS_MAX_USES</source>
        <translation>每块最多使用次数(&amp;U)：</translation>
    </message>
    <message>
        <source>IDS_NO_LIMIT</source>
        <translation>不限</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO</source>
        <translation>使用每张照片(&amp;P)</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO_TIP</source>
        <translation>每张照片至少出现一次，各自放在最契合的单元格中。这需要单元格不少于照片；单元格较少时，每个单元格显示不同的照片。</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_TOO_LARGE_FILE_FIRST</source>
        <translation>无法生成马赛克：背景相对于其宽度过高，马赛克的高度将超过 65,535 像素，超出图像文件所能容纳的范围。请返回并选择比例不那么极端的背景。</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_TILE</source>
        <translation>无法生成马赛克：没有可用的拼贴图片。请在拼贴页面上选择拼贴图片。</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_BACKGROUND</source>
        <translation>无法生成马赛克：无法读取背景图片。请返回第一步并选择其他背景。</translation>
    </message>
    <message>
        <source>IDS_DPI</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>IDS_DPI_TIP</source>
        <translation>打印分辨率（每英寸点数），会保存到图像文件中</translation>
    </message>
    <message>
        <source>IDS_PRINT_SIZE</source>
        <translation>打印：%1 x %2 %3，拼贴 %4 %3</translation>
    </message>
    <message>
        <source>IDS_SMALL_TILES_WARNING</source>
        <translation>拼贴打印后将小于 %1</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PIX</source>
        <translation>将为 %1 x %2 像素</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PRINT_SIZE</source>
        <translation>将打印为 %1 x %2 %3，拼贴 %4 %3</translation>
    </message>
    <message>
        <source>IDS_PLANNED_TIP</source>
        <translation>当前设置将生成的结果。单击“生成”即可生成。</translation>
    </message>
    <message>
        <source>IDS_CM</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>IDS_INCH</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>IDS_ACC_RESOLUTION</source>
        <translation>打印分辨率</translation>
    </message>
    <message>
        <source>IDS_ACC_ZOOM</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>IDS_ACC_MOSAIC_VIEW</source>
        <translation>马赛克</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_THUMBNAIL</source>
        <translation>背景图片</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;All images(*.jpg *.jpeg *.png *.bmp )</source>
        <translation>JPEG (*.jpg *.jpeg);;PNG (*.png);;位图 (*.bmp);;所有图片(*.jpg *.jpeg *.png *.bmp )</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Add Folder of Tiles</source>
        <translation>添加拼贴图片文件夹</translation>
    </message>
    <message>
        <source>All pictures this program reads (%1)</source>
        <translation>本程序能读取的所有图片 (%1)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG 图片 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>BMP 图片 (*.bmp)</translation>
    </message>
    <message>
        <source>All images (*.jpg *.jpeg *.png *.bmp)</source>
        <translation>所有图片 (*.jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Zoomable web page, a new folder (*)</source>
        <translation>可缩放网页，新建文件夹 (*)</translation>
    </message>
    <message>
        <source>mosaic</source>
        <translation>拼图</translation>
    </message>
    <message>
        <source>%1 mosaic</source>
        <translation>%1 拼图</translation>
    </message>
</context>
<context>
    <name>ImageFileWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: there is no image to save.</source>
        <translation>无法保存“%1”：没有可保存的图像。</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file name has no extension naming an image format, such as .jpg, .png or .bmp.</source>
        <translation>无法保存“%1”：文件名没有表示图像格式的扩展名，例如 .jpg、.png 或 .bmp。</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image format &quot;%2&quot; is not supported. Use .jpg, .png or .bmp.</source>
        <translation>无法保存“%1”：不支持图像格式“%2”。请使用 .jpg、.png 或 .bmp。</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than the JPEG format allows (%4 pixels in each direction). Save it as PNG or BMP instead.</source>
        <translation>无法保存“%1”：图像为 %2 x %3 像素，超出了 JPEG 格式允许的大小（每个方向最多 %4 像素）。请改存为 PNG 或 BMP 格式。</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is not enough memory to prepare the image for the %2 format.</source>
        <translation>无法保存“%1”：内存不足，无法为 %2 格式准备图像。</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>无法保存“%1”：%2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image could not be encoded in the %2 format.</source>
        <translation>无法保存“%1”：无法将图像编码为 %2 格式。</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is no space left on the device.</source>
        <translation>无法保存“%1”：设备上没有剩余空间。</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file could not be written.</source>
        <translation>无法保存“%1”：无法写入文件。</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than PNG readers accept (%4 pixels in each direction). Save it as BMP instead.</source>
        <translation>无法保存“%1”：图像为 %2 x %3 像素，超出了 PNG 读取程序可接受的大小（每个方向 %4 像素）。请改存为 BMP。</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than a BMP file holds. Save it as PNG instead.</source>
        <translation>无法保存“%1”：图像为 %2 x %3 像素，超出了 BMP 文件可容纳的大小。请改存为 PNG。</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot; was cancelled.</source>
        <translation>已取消保存“%1”。</translation>
    </message>
</context>
<context>
    <name>ZoomablePageWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: a file or a folder with other files has that name. Choose a new or an empty folder.</source>
        <translation>无法保存“%1”：已有同名的文件或包含其他文件的文件夹。请选择一个新的或空的文件夹。</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>IDS_CANCELLING</source>
        <translation>正在取消…</translation>
    </message>
    <message>
        <source>IDS_PERCENT</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>IDS_PLEASE_WAIT</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>IDS_PROGRESS</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>IDS_WAIT_GENERATING</source>
        <translation>正在生成拼图…</translation>
    </message>
    <message>
        <source>IDS_WAIT_SAVING</source>
        <translation>正在保存…</translation>
    </message>
    <message>
        <source>IDS_WAIT_READING</source>
        <translation>正在读取图片…</translation>
    </message>
    <message>
        <source>IDS_STOP_QUESTION</source>
        <translation>仍有任务在运行。要停止它并关闭窗口吗？</translation>
    </message>
    <message>
        <source>IDS_STOP_GENERATING_QUESTION</source>
        <translation>拼图仍在生成中。要停止并关闭窗口吗？</translation>
    </message>
    <message>
        <source>IDS_STOP_SAVING_QUESTION</source>
        <translation>拼图仍在保存中。要停止保存并关闭窗口吗？文件将不会写入。</translation>
    </message>
    <message>
        <source>IDS_STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>IDS_CONTINUE</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>IDS_PICTURE_MISSING</source>
        <translation>“%1”不存在（或已被删除）。</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_FILE</source>
        <translation>“%1”不是文件，而是文件夹或设备。</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NO_PERMISSION</source>
        <translation>无法读取“%1”：权限被拒绝。</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_PICTURE</source>
        <translation>“%1”不是图片（或不是本程序能读取的类型）。</translation>
    </message>
    <message>
        <source>IDS_PICTURE_DAMAGED</source>
        <translation>“%1”已损坏：无法解码其图片。</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE</source>
        <translation>“%1”太大：%2 x %3 像素超出了这台计算机的承受能力。</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE_NO_SIZE</source>
        <translation>“%1”太大，超出了这台计算机的承受能力。</translation>
    </message>
    <message>
        <source>IDS_PICTURE_INCOMPLETE</source>
        <translation>“%1”不完整：文件末尾缺失，因此下部显示为灰色。仍可使用。</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The project &quot;%1&quot; is damaged or is not a Tesselon project. Nothing was changed.</source>
        <translation>项目“%1”已损坏或不是 Tesselon 项目。未做任何更改。</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was saved by a newer version of Tesselon and cannot be opened here. Nothing was changed.</source>
        <translation>项目“%1”由更新版本的 Tesselon 保存，无法在此打开。未做任何更改。</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; cannot be opened: %2. Nothing was changed.</source>
        <translation>无法打开项目“%1”：%2。未做任何更改。</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is larger than a project can be (%2 MB). Nothing was changed.</source>
        <translation>项目“%1”超出了项目的大小上限（%2 MB）。未做任何更改。</translation>
    </message>
    <message>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>无法将项目保存为“%1”：%2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>……以及另外 %1 个</translation>
    </message>
    <message>
        <source>These files of the project &quot;%1&quot; were not found; it was opened without them:</source>
        <translation>未找到项目“%1”中的以下文件，项目已在缺少这些文件的情况下打开：</translation>
    </message>
</context>
</TS>
