<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>File</translation>
    </message>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>&amp;Select Background</translation>
    </message>
    <message>
        <source>IDS_OPEN_TILE</source>
        <translation>Select &amp;Tiles</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>View</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>&amp;Actual Size</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>&amp;Fit In</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>&amp;Zoom In</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>&amp;Online Help</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>&amp;Product FAQ</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>&amp;Contact Customer Service</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Your changes will be lost if you don’t save them.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;Don&apos;t Save</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>The mosaic could not be made: it would be too large for this computer&apos;s memory. Close other programs and try again, or go back and choose a smaller background.</translation>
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
        <translation>&amp;Open Project...</translation>
    </message>
    <message>
        <source>IDS_OPEN_RECENT</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT</source>
        <translation>Save &amp;Project</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_AS</source>
        <translation>Save Pro&amp;ject As...</translation>
    </message>
    <message>
        <source>IDS_PROJECT_FILTER</source>
        <translation>Tesselon projects (*.tesselon)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_PROMPT</source>
        <translation>The project has changes that are not saved. They will be lost if you don’t save them.</translation>
    </message>
    <message>
        <source>IDS_SAVE_BOTH_PROMPT</source>
        <translation>The mosaic and the changes to the project will be lost if you don’t save them.</translation>
    </message>
</context>
<context>
    <name>IQBackgroundFrame</name>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>&amp;Select Background</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>IDS_1_STEP</source>
        <translation>Step 1: Select one image as background.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Couldn&apos;t open the picture.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>Pix</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_VIEW</source>
        <translation>Background picture</translation>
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
        <translation>Frame</translation>
    </message>
    <message>
        <source>IDS_2_STEP</source>
        <translation>Step 2: Select the tile images. At least 5 are recommended.</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>IDS_SELECT_TILES</source>
        <translation>&amp;Select Tiles</translation>
    </message>
    <message>
        <source>IDS_REMOVE_TILE</source>
        <translation>&amp;Remove Selected</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER</source>
        <translation>&amp;Add Folder</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER_TIP</source>
        <translation>Adds the pictures of a folder and of its subfolders as tiles. Files and folders can also be dropped onto the list.</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT</source>
        <translation>
            <numerusform>%n tile</numerusform>
            <numerusform>%n tiles</numerusform>
        </translation>
    </message>
    <message>
        <source>IDS_NO_PICTURES_FOUND</source>
        <translation>No pictures were found in the folder or its subfolders.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_ACC_TILE_LIST</source>
        <translation>Tile pictures</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT_UNUSABLE</source>
        <translation>
            <numerusform>%1, %n unusable</numerusform>
            <numerusform>%1, %n unusable</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>IDS_NO_USABLE_TILE</source>
        <translation>
            <numerusform>The mosaic cannot be made: the only tile cannot be used.</numerusform>
            <numerusform>The mosaic cannot be made: not one of the %n tiles can be used.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQMontageFrame</name>
    <message>
        <source>IDS_FINAL_STEP</source>
        <translation>Final step: Adjust settings and frame to make fantastic mosaic.</translation>
    </message>
    <message>
        <source>IDS_FRAME</source>
        <translation>Fr&amp;ames:</translation>
    </message>
    <message>
        <source>IDS_FRAME_NONE</source>
        <translation>No frame</translation>
    </message>
    <message>
        <source>IDS_FRAME_STAMP</source>
        <translation>Postage stamp</translation>
    </message>
    <message>
        <source>IDS_FRAME_TORN</source>
        <translation>Torn paper</translation>
    </message>
    <message>
        <source>IDS_FRAME_BRUSHED</source>
        <translation>Brush strokes</translation>
    </message>
    <message>
        <source>IDS_FRAME_SOFT</source>
        <translation>Soft edges</translation>
    </message>
    <message>
        <source>IDS_FRAME_SCALLOPED</source>
        <translation>Scalloped edge</translation>
    </message>
    <message>
        <source>IDS_FRAME_SQUARES</source>
        <translation>Squares</translation>
    </message>
    <message>
        <source>IDS_FRAME_CLOUD</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>IDS_FRAME_CIRCLE</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_OUTDATED</source>
        <translation>Settings changed. Click Generate to apply them.</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST</source>
        <translation>Also save which photo is &amp;where (CSV)</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST_TIP</source>
        <translation>Writes a CSV file of the same name beside the saved mosaic: the photo of every cell, with its row, column and place in pixels.</translation>
    </message>
    <message>
        <source>IDS_LEAVE_PHOTO_OUT</source>
        <translation>&amp;Leave This Photo Out</translation>
    </message>
    <message>
        <source>IDS_SHOW_IN_FOLDER</source>
        <translation>Show in &amp;Folder</translation>
    </message>
    <message>
        <source>IDS_TILES_CHANGED</source>
        <translation>Photos left out. Click Generate to apply.</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>IDS_TILE</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>IDS_INTERLACE</source>
        <translation>&amp;Interlace</translation>
    </message>
    <message>
        <source>IDS_COLUMN</source>
        <translation>&amp;Column Count:</translation>
    </message>
    <message>
        <source>IDS_TILE_SIZE</source>
        <translation>Tile Si&amp;ze:</translation>
    </message>
    <message>
        <source>IDS_MACTH_COLOR</source>
        <translation>&amp;Match Color</translation>
    </message>
    <message>
        <source>IDS_MONATGE_TIPS</source>
        <translation>Click Generate to apply your settings</translation>
    </message>
    <message>
        <source>IDS_CREATE</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>&amp;Save As</translation>
    </message>
    <message>
        <source>IDS_STARTOVER</source>
        <translation>&amp;New Mosaic</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>Pix</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Your changes will be lost if you don’t save them.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;Don&apos;t Save</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>The mosaic could not be made: it would be more than 65,535 pixels high or wide, more than an image file can hold. Try fewer columns or a smaller tile size.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_MEMORY</source>
        <translation>The mosaic could not be made: it would be too large for this computer&apos;s memory. Try fewer columns or a smaller tile size.</translation>
    </message>
    <message>
        <source>IDS_TINT_STRENGTH</source>
        <translation>Tint Str&amp;ength:</translation>
    </message>
    <message>
        <source>IDS_TILE_CHOICE</source>
        <translation>Tile Choice:</translation>
    </message>
    <message>
        <source>IDS_RANDOM</source>
        <translation>&amp;Random</translation>
    </message>
    <message>
        <source>IDS_BY_COLOR</source>
        <translation>B&amp;y Color</translation>
    </message>
    <message>
        <source>IDS_REPEAT_DISTANCE</source>
        <translation>Repeat &amp;Distance:</translation>
    </message>
    <message>
        <source>IDS_MAX_USES</source>
        <translation>Ma&amp;x. Uses per Tile:</translation>
    </message>
    <message>
        <source>IDS_NO_LIMIT</source>
        <translation>No limit</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO</source>
        <translation>&amp;Use every photo</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO_TIP</source>
        <translation>Every photo appears at least once, each in the cell where it fits best. This needs at least as many cells as photos; with fewer, each cell shows a different photo.</translation>
    </message>
    <message>
        <source>IDS_LIVE</source>
        <translation>&amp;Live</translation>
    </message>
    <message>
        <source>IDS_LIVE_TIP</source>
        <translation>Shows the new mosaic as soon as an option changes, without Generate: a quick preview first, then the full mosaic.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_TOO_LARGE_FILE_FIRST</source>
        <translation>The mosaic could not be made: the background is so tall for its width that the mosaic would be more than 65,535 pixels high, more than an image file can hold. Go back and choose a background with less extreme proportions.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_TILE</source>
        <translation>The mosaic could not be made: there is no tile picture to use. Choose tile pictures on the tiles page.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_BACKGROUND</source>
        <translation>The mosaic could not be made: the background picture cannot be read. Go back to the first step and choose another background.</translation>
    </message>
    <message>
        <source>IDS_DPI</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>IDS_DPI_TIP</source>
        <translation>Print resolution in dots per inch; it is saved in the image file</translation>
    </message>
    <message>
        <source>IDS_PRINT_SIZE</source>
        <translation>Print: %1 x %2 %3, tile %4 %3</translation>
    </message>
    <message>
        <source>IDS_SMALL_TILES_WARNING</source>
        <translation>Tiles will print smaller than %1</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PIX</source>
        <translation>Will be %1 x %2 Pix</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PRINT_SIZE</source>
        <translation>Will print at %1 x %2 %3, tile %4 %3</translation>
    </message>
    <message>
        <source>IDS_PLANNED_TIP</source>
        <translation>What the current settings will make. Click Generate to make it.</translation>
    </message>
    <message>
        <source>IDS_CM</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>IDS_INCH</source>
        <translation>in</translation>
    </message>
    <message>
        <source>IDS_ACC_RESOLUTION</source>
        <translation>Print resolution</translation>
    </message>
    <message>
        <source>IDS_ACC_ZOOM</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>IDS_ACC_MOSAIC_VIEW</source>
        <translation>Mosaic</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_THUMBNAIL</source>
        <translation>Background picture</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE</source>
        <translation>Tile Sha&amp;pe:</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE_TIP</source>
        <translation>The proportions of the tiles. Tile Size sets their width; the height follows from the shape.</translation>
    </message>
    <message>
        <source>IDS_SHAPE_SQUARE</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LANDSCAPE</source>
        <translation>%1 landscape</translation>
    </message>
    <message>
        <source>IDS_SHAPE_PORTRAIT</source>
        <translation>%1 portrait</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LIKE_TILES</source>
        <translation>Like the tiles</translation>
    </message>
    <message>
        <source>IDS_SHAPE_RESOLVED_TIP</source>
        <translation>The shape most of your tiles have</translation>
    </message>
    <message>
        <source>IDS_CROP</source>
        <translation>Cr&amp;op:</translation>
    </message>
    <message>
        <source>IDS_CROP_TIP</source>
        <translation>Which part of each photo its tile keeps:
Center: the middle
Detail: the part with the most detail and color
Faces: the faces whole; without faces, as Detail</translation>
    </message>
    <message>
        <source>IDS_CROP_CENTRE</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>IDS_CROP_DETAIL</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>IDS_CROP_FACES</source>
        <translation>Faces</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;All images(*.jpg *.jpeg *.png *.bmp )</source>
        <translation>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;All images(*.jpg *.jpeg *.png *.bmp )</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Add Folder of Tiles</source>
        <translation>Add Folder of Tiles</translation>
    </message>
    <message>
        <source>All pictures this program reads (%1)</source>
        <translation>All pictures this program reads (%1)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG image (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>BMP image (*.bmp)</translation>
    </message>
    <message>
        <source>All images (*.jpg *.jpeg *.png *.bmp)</source>
        <translation>All images (*.jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Zoomable web page, a new folder (*)</source>
        <translation>Zoomable web page, a new folder (*)</translation>
    </message>
    <message>
        <source>mosaic</source>
        <translation>mosaic</translation>
    </message>
    <message>
        <source>%1 mosaic</source>
        <translation>%1 mosaic</translation>
    </message>
</context>
<context>
    <name>ImageFileWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: there is no image to save.</source>
        <translation>Could not save &quot;%1&quot;: there is no image to save.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file name has no extension naming an image format, such as .jpg, .png or .bmp.</source>
        <translation>Could not save &quot;%1&quot;: the file name has no extension naming an image format, such as .jpg, .png or .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image format &quot;%2&quot; is not supported. Use .jpg, .png or .bmp.</source>
        <translation>Could not save &quot;%1&quot;: the image format &quot;%2&quot; is not supported. Use .jpg, .png or .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than the JPEG format allows (%4 pixels in each direction). Save it as PNG or BMP instead.</source>
        <translation>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than the JPEG format allows (%4 pixels in each direction). Save it as PNG or BMP instead.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is not enough memory to prepare the image for the %2 format.</source>
        <translation>Could not save &quot;%1&quot;: there is not enough memory to prepare the image for the %2 format.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Could not save &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image could not be encoded in the %2 format.</source>
        <translation>Could not save &quot;%1&quot;: the image could not be encoded in the %2 format.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is no space left on the device.</source>
        <translation>Could not save &quot;%1&quot;: there is no space left on the device.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file could not be written.</source>
        <translation>Could not save &quot;%1&quot;: the file could not be written.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than PNG readers accept (%4 pixels in each direction). Save it as BMP instead.</source>
        <translation>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than PNG readers accept (%4 pixels in each direction). Save it as BMP instead.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than a BMP file holds. Save it as PNG instead.</source>
        <translation>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than a BMP file holds. Save it as PNG instead.</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot; was cancelled.</source>
        <translation>Saving &quot;%1&quot; was cancelled.</translation>
    </message>
</context>
<context>
    <name>ZoomablePageWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: a file or a folder with other files has that name. Choose a new or an empty folder.</source>
        <translation>Could not save &quot;%1&quot;: a file or a folder with other files has that name. Choose a new or an empty folder.</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>IDS_CANCELLING</source>
        <translation>Cancelling…</translation>
    </message>
    <message>
        <source>IDS_PERCENT</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>IDS_PLEASE_WAIT</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>IDS_PROGRESS</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>IDS_WAIT_GENERATING</source>
        <translation>Generating the mosaic…</translation>
    </message>
    <message>
        <source>IDS_WAIT_SAVING</source>
        <translation>Saving…</translation>
    </message>
    <message>
        <source>IDS_WAIT_READING</source>
        <translation>Reading the picture…</translation>
    </message>
    <message>
        <source>IDS_STOP_QUESTION</source>
        <translation>A task is still running. Stop it and close the window?</translation>
    </message>
    <message>
        <source>IDS_STOP_GENERATING_QUESTION</source>
        <translation>The mosaic is still being generated. Stop and close the window?</translation>
    </message>
    <message>
        <source>IDS_STOP_SAVING_QUESTION</source>
        <translation>The mosaic is still being saved. Stop saving and close the window? The file will not be written.</translation>
    </message>
    <message>
        <source>IDS_STOP</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>IDS_CONTINUE</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>IDS_PICTURE_MISSING</source>
        <translation>“%1” does not exist (any more).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_FILE</source>
        <translation>“%1” is not a file: it is a folder or a device.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NO_PERMISSION</source>
        <translation>“%1” cannot be read: permission denied.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_PICTURE</source>
        <translation>“%1” is not a picture (or not of a kind this program reads).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_DAMAGED</source>
        <translation>“%1” is damaged: its picture cannot be decoded.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE</source>
        <translation>“%1” is too large: %2 x %3 pixels exceed what this computer can hold.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE_NO_SIZE</source>
        <translation>“%1” is too large for what this computer can hold.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_INCOMPLETE</source>
        <translation>“%1” is incomplete: its end is missing, so its lower part shows grey. It can still be used.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The project &quot;%1&quot; is damaged or is not a Tesselon project. Nothing was changed.</source>
        <translation>The project &quot;%1&quot; is damaged or is not a Tesselon project. Nothing was changed.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was saved by a newer version of Tesselon and cannot be opened here. Nothing was changed.</source>
        <translation>The project &quot;%1&quot; was saved by a newer version of Tesselon and cannot be opened here. Nothing was changed.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; cannot be opened: %2. Nothing was changed.</source>
        <translation>The project &quot;%1&quot; cannot be opened: %2. Nothing was changed.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is larger than a project can be (%2 MB). Nothing was changed.</source>
        <translation>The project &quot;%1&quot; is larger than a project can be (%2 MB). Nothing was changed.</translation>
    </message>
    <message>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>The project could not be saved as &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>These files of the project &quot;%1&quot; were not found; it was opened without them:</source>
        <translation>These files of the project &quot;%1&quot; were not found; it was opened without them:</translation>
    </message>
</context>
</TS>
