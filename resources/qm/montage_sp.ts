<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>Seleccionar &amp;fondo</translation>
    </message>
    <message>
        <source>IDS_OPEN_TILE</source>
        <translation>Seleccionar &amp;teselas</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>&amp;Guardar como...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>&amp;Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>A&amp;cercar</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>&amp;Ayuda en línea</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>&amp;Preguntas frecuentes del producto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>&amp;Contactar con atención al cliente</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Sus cambios se perderán si no los guarda.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;No guardar</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>No se pudo crear el mosaico: sería demasiado grande para la memoria de este equipo. Cierre otros programas y vuelva a intentarlo, o vuelva atrás y elija un fondo más pequeño.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>Aceptar</translation>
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
        <translation>Y</translation>
    </message>
    <message>
        <source>IDS_OPEN_PROJECT</source>
        <translation>&amp;Abrir proyecto...</translation>
    </message>
    <message>
        <source>IDS_OPEN_RECENT</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT</source>
        <translation>Guardar &amp;proyecto</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_AS</source>
        <translation>Guardar proyecto &amp;como...</translation>
    </message>
    <message>
        <source>IDS_PROJECT_FILTER</source>
        <translation>Proyectos de Tesselon (*.tesselon)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_PROMPT</source>
        <translation>El proyecto tiene cambios sin guardar. Se perderán si no los guarda.</translation>
    </message>
    <message>
        <source>IDS_SAVE_BOTH_PROMPT</source>
        <translation>El mosaico y los cambios del proyecto se perderán si no los guarda.</translation>
    </message>
</context>
<context>
    <name>IQBackgroundFrame</name>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>&amp;Seleccionar fondo</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>S&amp;iguiente</translation>
    </message>
    <message>
        <source>IDS_1_STEP</source>
        <translation>Paso 1: Seleccione una imagen como fondo.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>No se pudo abrir la imagen.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_VIEW</source>
        <translation>Imagen de fondo</translation>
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
        <translation>Marco</translation>
    </message>
    <message>
        <source>IDS_2_STEP</source>
        <translation>Paso 2: Seleccione las imágenes de las teselas. Se recomiendan al menos 5.</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>A&amp;trás</translation>
    </message>
    <message>
        <source>IDS_SELECT_TILES</source>
        <translation>&amp;Seleccionar teselas</translation>
    </message>
    <message>
        <source>IDS_REMOVE_TILE</source>
        <translation>&amp;Quitar seleccionadas</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>S&amp;iguiente</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER</source>
        <translation>Añadir &amp;carpeta</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER_TIP</source>
        <translation>Añade como teselas las imágenes de una carpeta y de sus subcarpetas. También puede arrastrar archivos y carpetas a la lista.</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT</source>
        <translation>
            <numerusform>%n tesela</numerusform>
            <numerusform>%n teselas</numerusform>
        </translation>
    </message>
    <message>
        <source>IDS_NO_PICTURES_FOUND</source>
        <translation>No se encontraron imágenes en la carpeta ni en sus subcarpetas.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>IDS_ACC_TILE_LIST</source>
        <translation>Imágenes de las teselas</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT_UNUSABLE</source>
        <translation>
            <numerusform>%1, %n inservible</numerusform>
            <numerusform>%1, %n inservibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>IDS_NO_USABLE_TILE</source>
        <translation>
            <numerusform>No se puede crear el mosaico: la única tesela no se puede usar.</numerusform>
            <numerusform>No se puede crear el mosaico: ninguna de las %n teselas se puede usar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQMontageFrame</name>
    <message>
        <source>IDS_FINAL_STEP</source>
        <translation>Último paso: Ajuste la configuración y el marco para crear un mosaico fantástico.</translation>
    </message>
    <message>
        <source>IDS_FRAME</source>
        <translation>&amp;Marcos:</translation>
    </message>
    <message>
        <source>IDS_FRAME_NONE</source>
        <translation>Sin marco</translation>
    </message>
    <message>
        <source>IDS_FRAME_STAMP</source>
        <translation>Sello postal</translation>
    </message>
    <message>
        <source>IDS_FRAME_TORN</source>
        <translation>Papel rasgado</translation>
    </message>
    <message>
        <source>IDS_FRAME_BRUSHED</source>
        <translation>Pinceladas</translation>
    </message>
    <message>
        <source>IDS_FRAME_SOFT</source>
        <translation>Bordes suaves</translation>
    </message>
    <message>
        <source>IDS_FRAME_SCALLOPED</source>
        <translation>Borde festoneado</translation>
    </message>
    <message>
        <source>IDS_FRAME_SQUARES</source>
        <translation>Cuadrados</translation>
    </message>
    <message>
        <source>IDS_FRAME_CLOUD</source>
        <translation>Nube</translation>
    </message>
    <message>
        <source>IDS_FRAME_CIRCLE</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_OUTDATED</source>
        <translation>Configuración modificada. Haga clic en Generar para aplicarla.</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST</source>
        <translation>Guardar también &amp;qué foto va en cada celda (CSV)</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST_TIP</source>
        <translation>Guarda junto al mosaico un archivo CSV con el mismo nombre: la foto de cada celda, con su fila, columna y posición en píxeles.</translation>
    </message>
    <message>
        <source>IDS_LEAVE_PHOTO_OUT</source>
        <translation>&amp;Excluir esta foto</translation>
    </message>
    <message>
        <source>IDS_SHOW_IN_FOLDER</source>
        <translation>Mostrar en la &amp;carpeta</translation>
    </message>
    <message>
        <source>IDS_TILES_CHANGED</source>
        <translation>Fotos excluidas. Haga clic en Generar para aplicarlo.</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>IDS_TILE</source>
        <translation>&amp;Cuadrícula</translation>
    </message>
    <message>
        <source>IDS_INTERLACE</source>
        <translation>&amp;Entrelazado</translation>
    </message>
    <message>
        <source>IDS_COLUMN</source>
        <translation>N&amp;úmero de columnas:</translation>
    </message>
    <message>
        <source>IDS_TILE_SIZE</source>
        <translation>&amp;Tamaño de tesela:</translation>
    </message>
    <message>
        <source>IDS_MACTH_COLOR</source>
        <translation>A&amp;justar color</translation>
    </message>
    <message>
        <source>IDS_MONATGE_TIPS</source>
        <translation>Haga clic en Generar para aplicar la configuración</translation>
    </message>
    <message>
        <source>IDS_CREATE</source>
        <translation>&amp;Generar</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>At&amp;rás</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Guardar c&amp;omo</translation>
    </message>
    <message>
        <source>IDS_STARTOVER</source>
        <translation>Nuevo mo&amp;saico</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Sus cambios se perderán si no los guarda.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;No guardar</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>No se pudo crear el mosaico: superaría los 65.535 píxeles de alto o de ancho, más de lo que cabe en un archivo de imagen. Pruebe con menos columnas o con un tamaño de tesela más pequeño.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_MEMORY</source>
        <translation>No se pudo crear el mosaico: sería demasiado grande para la memoria de este equipo. Pruebe con menos columnas o con un tamaño de tesela más pequeño.</translation>
    </message>
    <message>
        <source>IDS_TINT_STRENGTH</source>
        <translation>&amp;Intensidad del tinte:</translation>
    </message>
    <message>
        <source>IDS_TILE_CHOICE</source>
        <translation>Elección de teselas:</translation>
    </message>
    <message>
        <source>IDS_RANDOM</source>
        <translation>A&amp;leatoria</translation>
    </message>
    <message>
        <source>IDS_BY_COLOR</source>
        <translation>&amp;Por color</translation>
    </message>
    <message>
        <source>IDS_REPEAT_DISTANCE</source>
        <translation>&amp;Distancia de repetición:</translation>
    </message>
    <message>
        <source>IDS_MAX_USES</source>
        <translation>&amp;Usos máx. por tesela:</translation>
    </message>
    <message>
        <source>IDS_NO_LIMIT</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO</source>
        <translation>Usar cada foto una ve&amp;z</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO_TIP</source>
        <translation>Cada foto aparece al menos una vez, cada una en la celda donde mejor encaja. Hacen falta al menos tantas celdas como fotos; si hay menos, cada celda muestra una foto distinta.</translation>
    </message>
    <message>
        <source>IDS_LIVE</source>
        <translation>Al i&amp;nstante</translation>
    </message>
    <message>
        <source>IDS_LIVE_TIP</source>
        <translation>Muestra el nuevo mosaico en cuanto cambia una opción, sin pulsar Generar: primero una vista previa rápida y después el mosaico completo.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_TOO_LARGE_FILE_FIRST</source>
        <translation>No se pudo crear el mosaico: el fondo es tan alto en relación con su anchura que el mosaico superaría los 65.535 píxeles de alto, más de lo que cabe en un archivo de imagen. Vuelva atrás y elija un fondo de proporciones menos extremas.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_TILE</source>
        <translation>No se pudo crear el mosaico: no hay ninguna imagen de tesela que usar. Elija imágenes de teselas en la página de teselas.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_BACKGROUND</source>
        <translation>No se pudo crear el mosaico: no se puede leer la imagen de fondo. Vuelva al primer paso y elija otro fondo.</translation>
    </message>
    <message>
        <source>IDS_DPI</source>
        <translation>ppp</translation>
    </message>
    <message>
        <source>IDS_DPI_TIP</source>
        <translation>Resolución de impresión en puntos por pulgada; se guarda en el archivo de imagen</translation>
    </message>
    <message>
        <source>IDS_PRINT_SIZE</source>
        <translation>Impresión: %1 x %2 %3, tesela %4 %3</translation>
    </message>
    <message>
        <source>IDS_SMALL_TILES_WARNING</source>
        <translation>Las teselas se imprimirán con menos de %1</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PIX</source>
        <translation>Será de %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PRINT_SIZE</source>
        <translation>Se imprimirá en %1 x %2 %3, tesela %4 %3</translation>
    </message>
    <message>
        <source>IDS_PLANNED_TIP</source>
        <translation>Lo que producirá la configuración actual. Haga clic en Generar para crearlo.</translation>
    </message>
    <message>
        <source>IDS_CM</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>IDS_INCH</source>
        <translation>pulg.</translation>
    </message>
    <message>
        <source>IDS_ACC_RESOLUTION</source>
        <translation>Resolución de impresión</translation>
    </message>
    <message>
        <source>IDS_ACC_ZOOM</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>IDS_ACC_MOSAIC_VIEW</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_THUMBNAIL</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE</source>
        <translation>&amp;Forma de tesela:</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE_TIP</source>
        <translation>Las proporciones de las teselas. El tamaño de tesela fija su anchura; la altura se deduce de la forma.</translation>
    </message>
    <message>
        <source>IDS_SHAPE_SQUARE</source>
        <translation>Cuadrada</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LANDSCAPE</source>
        <translation>%1 horizontal</translation>
    </message>
    <message>
        <source>IDS_SHAPE_PORTRAIT</source>
        <translation>%1 vertical</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LIKE_TILES</source>
        <translation>Como las teselas</translation>
    </message>
    <message>
        <source>IDS_SHAPE_RESOLVED_TIP</source>
        <translation>La forma que tiene la mayoría de sus teselas</translation>
    </message>
    <message>
        <source>IDS_CROP</source>
        <translation>Zona visi&amp;ble:</translation>
    </message>
    <message>
        <source>IDS_CROP_TIP</source>
        <translation>Qué parte de cada foto conserva su tesela:
Centro: el centro
Detalle: la parte con más detalle y color
Caras: las caras enteras; sin caras, como Detalle</translation>
    </message>
    <message>
        <source>IDS_CROP_CENTRE</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>IDS_CROP_DETAIL</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>IDS_CROP_FACES</source>
        <translation>Caras</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;All images(*.jpg *.jpeg *.png *.bmp )</source>
        <translation>JPEG (*.jpg *.jpeg);;PNG (*.png);;Mapa de bits (*.bmp);;Todas las imágenes(*.jpg *.jpeg *.png *.bmp )</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Add Folder of Tiles</source>
        <translation>Añadir carpeta de teselas</translation>
    </message>
    <message>
        <source>All pictures this program reads (%1)</source>
        <translation>Todas las imágenes que lee este programa (%1)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>Imagen JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>Imagen BMP (*.bmp)</translation>
    </message>
    <message>
        <source>All images (*.jpg *.jpeg *.png *.bmp)</source>
        <translation>Todas las imágenes (*.jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Zoomable web page, a new folder (*)</source>
        <translation>Página web ampliable, una carpeta nueva (*)</translation>
    </message>
    <message>
        <source>mosaic</source>
        <translation>mosaico</translation>
    </message>
    <message>
        <source>%1 mosaic</source>
        <translation>%1 mosaico</translation>
    </message>
</context>
<context>
    <name>ImageFileWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: there is no image to save.</source>
        <translation>No se pudo guardar &quot;%1&quot;: no hay ninguna imagen que guardar.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file name has no extension naming an image format, such as .jpg, .png or .bmp.</source>
        <translation>No se pudo guardar &quot;%1&quot;: el nombre del archivo no tiene una extensión que indique un formato de imagen, como .jpg, .png o .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image format &quot;%2&quot; is not supported. Use .jpg, .png or .bmp.</source>
        <translation>No se pudo guardar &quot;%1&quot;: el formato de imagen &quot;%2&quot; no es compatible. Use .jpg, .png o .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than the JPEG format allows (%4 pixels in each direction). Save it as PNG or BMP instead.</source>
        <translation>No se pudo guardar &quot;%1&quot;: la imagen mide %2 x %3 píxeles, más de lo que permite el formato JPEG (%4 píxeles en cada dirección). Guárdela como PNG o BMP en su lugar.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is not enough memory to prepare the image for the %2 format.</source>
        <translation>No se pudo guardar &quot;%1&quot;: no hay memoria suficiente para preparar la imagen para el formato %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>No se pudo guardar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image could not be encoded in the %2 format.</source>
        <translation>No se pudo guardar &quot;%1&quot;: no se pudo codificar la imagen en formato %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is no space left on the device.</source>
        <translation>No se pudo guardar &quot;%1&quot;: no queda espacio libre en el dispositivo.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file could not be written.</source>
        <translation>No se pudo guardar &quot;%1&quot;: no se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than PNG readers accept (%4 pixels in each direction). Save it as BMP instead.</source>
        <translation>No se pudo guardar «%1»: la imagen mide %2 x %3 píxeles, más de lo que aceptan los lectores de PNG (%4 píxeles en cada dirección). Guárdela como BMP.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than a BMP file holds. Save it as PNG instead.</source>
        <translation>No se pudo guardar «%1»: la imagen mide %2 x %3 píxeles, más de lo que cabe en un archivo BMP. Guárdela como PNG.</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot; was cancelled.</source>
        <translation>Se canceló el guardado de &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ZoomablePageWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: a file or a folder with other files has that name. Choose a new or an empty folder.</source>
        <translation>No se pudo guardar &quot;%1&quot;: un archivo o una carpeta con otros archivos tiene ese nombre. Elija una carpeta nueva o vacía.</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_CANCELLING</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>IDS_PERCENT</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>IDS_PLEASE_WAIT</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>IDS_PROGRESS</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>IDS_WAIT_GENERATING</source>
        <translation>Creando el mosaico…</translation>
    </message>
    <message>
        <source>IDS_WAIT_SAVING</source>
        <translation>Guardando…</translation>
    </message>
    <message>
        <source>IDS_WAIT_READING</source>
        <translation>Leyendo la imagen…</translation>
    </message>
    <message>
        <source>IDS_STOP_QUESTION</source>
        <translation>Todavía hay una tarea en curso. ¿Detenerla y cerrar la ventana?</translation>
    </message>
    <message>
        <source>IDS_STOP_GENERATING_QUESTION</source>
        <translation>El mosaico todavía se está creando. ¿Detener y cerrar la ventana?</translation>
    </message>
    <message>
        <source>IDS_STOP_SAVING_QUESTION</source>
        <translation>El mosaico todavía se está guardando. ¿Detener el guardado y cerrar la ventana? El archivo no se escribirá.</translation>
    </message>
    <message>
        <source>IDS_STOP</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>IDS_CONTINUE</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>IDS_PICTURE_MISSING</source>
        <translation>«%1» no existe (ya).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_FILE</source>
        <translation>«%1» no es un archivo: es una carpeta o un dispositivo.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NO_PERMISSION</source>
        <translation>«%1» no se puede leer: permiso denegado.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_PICTURE</source>
        <translation>«%1» no es una imagen (o no de un tipo que este programa lea).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_DAMAGED</source>
        <translation>«%1» está dañado: su imagen no se puede descodificar.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE</source>
        <translation>«%1» es demasiado grande: %2 x %3 píxeles superan lo que este equipo puede contener.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE_NO_SIZE</source>
        <translation>«%1» es demasiado grande para lo que este equipo puede contener.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_INCOMPLETE</source>
        <translation>«%1» está incompleto: falta su final, así que su parte inferior se ve gris. Aún se puede usar.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The project &quot;%1&quot; is damaged or is not a Tesselon project. Nothing was changed.</source>
        <translation>El proyecto &quot;%1&quot; está dañado o no es un proyecto de Tesselon. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was saved by a newer version of Tesselon and cannot be opened here. Nothing was changed.</source>
        <translation>El proyecto &quot;%1&quot; se guardó con una versión más reciente de Tesselon y no se puede abrir aquí. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; cannot be opened: %2. Nothing was changed.</source>
        <translation>No se puede abrir el proyecto &quot;%1&quot;: %2. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is larger than a project can be (%2 MB). Nothing was changed.</source>
        <translation>El proyecto &quot;%1&quot; es más grande de lo que puede ser un proyecto (%2 MB). No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>No se pudo guardar el proyecto como &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>These files of the project &quot;%1&quot; were not found; it was opened without them:</source>
        <translation>No se encontraron estos archivos del proyecto &quot;%1&quot;; se abrió sin ellos:</translation>
    </message>
</context>
</TS>
