<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>Selecionar &amp;fundo</translation>
    </message>
    <message>
        <source>IDS_OPEN_TILE</source>
        <translation>Selecionar &amp;peças</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>&amp;Tamanho real</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>&amp;Ajustar à janela</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>A&amp;mpliar</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>&amp;Ajuda online</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>&amp;Perguntas frequentes sobre o produto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>&amp;Contatar o atendimento ao cliente</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Suas alterações serão perdidas se você não as salvar.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;Não salvar</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Não foi possível criar o mosaico: ele seria grande demais para a memória deste computador. Feche outros programas e tente novamente, ou volte e escolha um plano de fundo menor.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_FILE_MNEMONIC</source>
        <translation>A</translation>
    </message>
    <message>
        <source>IDS_VIEW_MNEMONIC</source>
        <translation>E</translation>
    </message>
    <message>
        <source>IDS_HELP_MNEMONIC</source>
        <translation>J</translation>
    </message>
    <message>
        <source>IDS_OPEN_PROJECT</source>
        <translation>&amp;Abrir projeto...</translation>
    </message>
    <message>
        <source>IDS_OPEN_RECENT</source>
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT</source>
        <translation>Salvar pro&amp;jeto</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_AS</source>
        <translation>Salvar projeto co&amp;mo...</translation>
    </message>
    <message>
        <source>IDS_PROJECT_FILTER</source>
        <translation>Projetos do Tesselon (*.tesselon)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_PROMPT</source>
        <translation>O projeto tem alterações não salvas. Elas serão perdidas se você não as salvar.</translation>
    </message>
    <message>
        <source>IDS_SAVE_BOTH_PROMPT</source>
        <translation>O mosaico e as alterações do projeto serão perdidos se você não os salvar.</translation>
    </message>
</context>
<context>
    <name>IQBackgroundFrame</name>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>&amp;Selecionar fundo</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>A&amp;vançar</translation>
    </message>
    <message>
        <source>IDS_1_STEP</source>
        <translation>Passo 1: Selecione uma imagem como fundo.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Não foi possível abrir a imagem.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_VIEW</source>
        <translation>Imagem de fundo</translation>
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
        <translation>Moldura</translation>
    </message>
    <message>
        <source>IDS_2_STEP</source>
        <translation>Passo 2: Selecione as imagens das peças. Recomendam-se pelo menos 5.</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>IDS_SELECT_TILES</source>
        <translation>&amp;Selecionar peças</translation>
    </message>
    <message>
        <source>IDS_REMOVE_TILE</source>
        <translation>&amp;Remover selecionadas</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>Ava&amp;nçar</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER</source>
        <translation>Adicionar &amp;pasta</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER_TIP</source>
        <translation>Adiciona como peças as imagens de uma pasta e de suas subpastas. Também é possível arrastar arquivos e pastas para a lista.</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT</source>
        <translation>
            <numerusform>%n peça</numerusform>
            <numerusform>%n peças</numerusform>
        </translation>
    </message>
    <message>
        <source>IDS_NO_PICTURES_FOUND</source>
        <translation>Nenhuma imagem foi encontrada na pasta ou em suas subpastas.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_ACC_TILE_LIST</source>
        <translation>Imagens das peças</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT_UNUSABLE</source>
        <translation>
            <numerusform>%1, %n inutilizável</numerusform>
            <numerusform>%1, %n inutilizáveis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>IDS_NO_USABLE_TILE</source>
        <translation>
            <numerusform>Não é possível criar o mosaico: a única peça não pode ser usada.</numerusform>
            <numerusform>Não é possível criar o mosaico: nenhuma das %n peças pode ser usada.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQMontageFrame</name>
    <message>
        <source>IDS_FINAL_STEP</source>
        <translation>Último passo: ajuste as configurações e a moldura para criar um mosaico fantástico.</translation>
    </message>
    <message>
        <source>IDS_FRAME</source>
        <translation>&amp;Molduras:</translation>
    </message>
    <message>
        <source>IDS_FRAME_NONE</source>
        <translation>Sem moldura</translation>
    </message>
    <message>
        <source>IDS_FRAME_STAMP</source>
        <translation>Selo postal</translation>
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
        <translation>Bordas suaves</translation>
    </message>
    <message>
        <source>IDS_FRAME_SCALLOPED</source>
        <translation>Borda ondulada</translation>
    </message>
    <message>
        <source>IDS_FRAME_SQUARES</source>
        <translation>Quadrados</translation>
    </message>
    <message>
        <source>IDS_FRAME_CLOUD</source>
        <translation>Nuvem</translation>
    </message>
    <message>
        <source>IDS_FRAME_CIRCLE</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_OUTDATED</source>
        <translation>Configurações alteradas. Clique em Gerar para as aplicar.</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST</source>
        <translation>Salvar tam&amp;bém a lista de peças (CSV)</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST_TIP</source>
        <translation>Guarda ao lado do mosaico um ficheiro CSV com o mesmo nome: a foto de cada célula, com a sua linha, coluna e posição em pixels.</translation>
    </message>
    <message>
        <source>IDS_LEAVE_PHOTO_OUT</source>
        <translation>&amp;Excluir esta foto</translation>
    </message>
    <message>
        <source>IDS_SHOW_IN_FOLDER</source>
        <translation>Mostrar na &amp;pasta</translation>
    </message>
    <message>
        <source>IDS_TILES_CHANGED</source>
        <translation>Fotos excluídas. Clique em Gerar para aplicar.</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>IDS_TILE</source>
        <translation>&amp;Grade</translation>
    </message>
    <message>
        <source>IDS_INTERLACE</source>
        <translation>&amp;Intercalado</translation>
    </message>
    <message>
        <source>IDS_COLUMN</source>
        <translation>N&amp;úmero de colunas:</translation>
    </message>
    <message>
        <source>IDS_TILE_SIZE</source>
        <translation>&amp;Tamanho da peça:</translation>
    </message>
    <message>
        <source>IDS_MACTH_COLOR</source>
        <translation>Ajustar &amp;cor</translation>
    </message>
    <message>
        <source>IDS_MONATGE_TIPS</source>
        <translation>Clique em Gerar para aplicar as suas configurações</translation>
    </message>
    <message>
        <source>IDS_CREATE</source>
        <translation>Ge&amp;rar</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>&amp;Salvar como</translation>
    </message>
    <message>
        <source>IDS_STARTOVER</source>
        <translation>&amp;Novo mosaico</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Suas alterações serão perdidas se você não as salvar.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;Não salvar</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>Não foi possível criar o mosaico: ele teria mais de 65.535 pixels de altura ou largura, mais do que um arquivo de imagem comporta. Tente menos colunas ou um tamanho de peça menor.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_MEMORY</source>
        <translation>Não foi possível criar o mosaico: ele seria grande demais para a memória deste computador. Tente menos colunas ou um tamanho de peça menor.</translation>
    </message>
    <message>
        <source>IDS_TINT_STRENGTH</source>
        <translation>Intensidade &amp;do tom:</translation>
    </message>
    <message>
        <source>IDS_TILE_CHOICE</source>
        <translation>Escolha das peças:</translation>
    </message>
    <message>
        <source>IDS_RANDOM</source>
        <translation>A&amp;leatória</translation>
    </message>
    <message>
        <source>IDS_BY_COLOR</source>
        <translation>&amp;Por cor</translation>
    </message>
    <message>
        <source>IDS_REPEAT_DISTANCE</source>
        <translation>Dist&amp;ância de repetição:</translation>
    </message>
    <message>
        <source>IDS_MAX_USES</source>
        <translation>&amp;Usos máx. por peça:</translation>
    </message>
    <message>
        <source>IDS_NO_LIMIT</source>
        <translation>Sem limite</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO</source>
        <translation>Usar todas as &amp;fotos</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO_TIP</source>
        <translation>Cada foto aparece pelo menos uma vez, cada uma na célula onde melhor se encaixa. São precisas pelo menos tantas células quanto fotos; com menos, cada célula mostra uma foto diferente.</translation>
    </message>
    <message>
        <source>IDS_LIVE</source>
        <translation>A&amp;o vivo</translation>
    </message>
    <message>
        <source>IDS_LIVE_TIP</source>
        <translation>Mostra o novo mosaico assim que uma opção muda, sem clicar em Gerar: primeiro uma pré-visualização rápida, depois o mosaico completo.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_TOO_LARGE_FILE_FIRST</source>
        <translation>Não foi possível criar o mosaico: o plano de fundo é tão alto em relação à largura que o mosaico teria mais de 65.535 pixels de altura, mais do que um arquivo de imagem comporta. Volte e escolha um plano de fundo com proporções menos extremas.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_TILE</source>
        <translation>Não foi possível criar o mosaico: não há nenhuma imagem de peça para usar. Escolha imagens de peças na página de peças.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_BACKGROUND</source>
        <translation>Não foi possível criar o mosaico: a imagem de plano de fundo não pode ser lida. Volte à primeira etapa e escolha outro plano de fundo.</translation>
    </message>
    <message>
        <source>IDS_DPI</source>
        <translation>ppp</translation>
    </message>
    <message>
        <source>IDS_DPI_TIP</source>
        <translation>Resolução de impressão em pontos por polegada; é gravada no ficheiro de imagem</translation>
    </message>
    <message>
        <source>IDS_PRINT_SIZE</source>
        <translation>Impressão: %1 x %2 %3, peça %4 %3</translation>
    </message>
    <message>
        <source>IDS_SMALL_TILES_WARNING</source>
        <translation>As peças serão impressas com menos de %1</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PIX</source>
        <translation>Terá %1 x %2 pixels</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PRINT_SIZE</source>
        <translation>Será impresso em %1 x %2 %3, peça %4 %3</translation>
    </message>
    <message>
        <source>IDS_PLANNED_TIP</source>
        <translation>O que as configurações atuais vão criar. Clique em Gerar para o criar.</translation>
    </message>
    <message>
        <source>IDS_CM</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>IDS_INCH</source>
        <translation>pol.</translation>
    </message>
    <message>
        <source>IDS_ACC_RESOLUTION</source>
        <translation>Resolução de impressão</translation>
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
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE</source>
        <translation>Formato da pe&amp;ça:</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE_TIP</source>
        <translation>As proporções das peças. O tamanho da peça define a largura; a altura resulta da forma.</translation>
    </message>
    <message>
        <source>IDS_SHAPE_SQUARE</source>
        <translation>Quadrado</translation>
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
        <translation>Como as peças</translation>
    </message>
    <message>
        <source>IDS_SHAPE_RESOLVED_TIP</source>
        <translation>A forma que a maioria das suas peças tem</translation>
    </message>
    <message>
        <source>IDS_CROP</source>
        <translation>En&amp;quadramento:</translation>
    </message>
    <message>
        <source>IDS_CROP_TIP</source>
        <translation>Que parte de cada foto a peça mantém:
Centro: o meio
Detalhe: a parte com mais detalhe e cor
Rostos: os rostos inteiros; sem rostos, como Detalhe</translation>
    </message>
    <message>
        <source>IDS_CROP_CENTRE</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>IDS_CROP_DETAIL</source>
        <translation>Detalhe</translation>
    </message>
    <message>
        <source>IDS_CROP_FACES</source>
        <translation>Rostos</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;All images(*.jpg *.jpeg *.png *.bmp )</source>
        <translation>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;Todas as imagens(*.jpg *.jpeg *.png *.bmp )</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Add Folder of Tiles</source>
        <translation>Adicionar pasta de peças</translation>
    </message>
    <message>
        <source>All pictures this program reads (%1)</source>
        <translation>Todas as imagens que este programa lê (%1)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>Imagem JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>Imagem BMP (*.bmp)</translation>
    </message>
    <message>
        <source>All images (*.jpg *.jpeg *.png *.bmp)</source>
        <translation>Todas as imagens (*.jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Zoomable web page, a new folder (*)</source>
        <translation>Página web com zoom, uma nova pasta (*)</translation>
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
        <translation>Não foi possível salvar &quot;%1&quot;: não há nenhuma imagem para salvar.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file name has no extension naming an image format, such as .jpg, .png or .bmp.</source>
        <translation>Não foi possível salvar &quot;%1&quot;: o nome do arquivo não tem uma extensão que indique um formato de imagem, como .jpg, .png ou .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image format &quot;%2&quot; is not supported. Use .jpg, .png or .bmp.</source>
        <translation>Não foi possível salvar &quot;%1&quot;: o formato de imagem &quot;%2&quot; não é suportado. Use .jpg, .png ou .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than the JPEG format allows (%4 pixels in each direction). Save it as PNG or BMP instead.</source>
        <translation>Não foi possível salvar &quot;%1&quot;: a imagem tem %2 x %3 pixels, mais do que o formato JPEG permite (%4 pixels em cada direção). Em vez disso, salve-a como PNG ou BMP.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is not enough memory to prepare the image for the %2 format.</source>
        <translation>Não foi possível salvar &quot;%1&quot;: não há memória suficiente para preparar a imagem para o formato %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image could not be encoded in the %2 format.</source>
        <translation>Não foi possível salvar &quot;%1&quot;: a imagem não pôde ser codificada no formato %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is no space left on the device.</source>
        <translation>Não foi possível salvar &quot;%1&quot;: não há mais espaço livre no dispositivo.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file could not be written.</source>
        <translation>Não foi possível salvar &quot;%1&quot;: não foi possível gravar o arquivo.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than PNG readers accept (%4 pixels in each direction). Save it as BMP instead.</source>
        <translation>Não foi possível guardar &quot;%1&quot;: a imagem tem %2 x %3 píxeis, mais do que os leitores de PNG aceitam (%4 píxeis em cada direção). Guarde-a antes como BMP.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than a BMP file holds. Save it as PNG instead.</source>
        <translation>Não foi possível guardar &quot;%1&quot;: a imagem tem %2 x %3 píxeis, mais do que cabe num ficheiro BMP. Guarde-a antes como PNG.</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot; was cancelled.</source>
        <translation>O salvamento de &quot;%1&quot; foi cancelado.</translation>
    </message>
</context>
<context>
    <name>ZoomablePageWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: a file or a folder with other files has that name. Choose a new or an empty folder.</source>
        <translation>Não foi possível salvar &quot;%1&quot;: um arquivo ou uma pasta com outros arquivos tem esse nome. Escolha uma pasta nova ou vazia.</translation>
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
        <translation>%1%</translation>
    </message>
    <message>
        <source>IDS_PLEASE_WAIT</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <source>IDS_PROGRESS</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>IDS_WAIT_GENERATING</source>
        <translation>Criando o mosaico…</translation>
    </message>
    <message>
        <source>IDS_WAIT_SAVING</source>
        <translation>Salvando…</translation>
    </message>
    <message>
        <source>IDS_WAIT_READING</source>
        <translation>Lendo a imagem…</translation>
    </message>
    <message>
        <source>IDS_STOP_QUESTION</source>
        <translation>Uma tarefa ainda está em andamento. Interrompê-la e fechar a janela?</translation>
    </message>
    <message>
        <source>IDS_STOP_GENERATING_QUESTION</source>
        <translation>O mosaico ainda está sendo criado. Interromper e fechar a janela?</translation>
    </message>
    <message>
        <source>IDS_STOP_SAVING_QUESTION</source>
        <translation>O mosaico ainda está sendo salvo. Interromper o salvamento e fechar a janela? O arquivo não será gravado.</translation>
    </message>
    <message>
        <source>IDS_STOP</source>
        <translation>Interromper</translation>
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
        <translation>“%1” não existe (mais).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_FILE</source>
        <translation>“%1” não é um arquivo: é uma pasta ou um dispositivo.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NO_PERMISSION</source>
        <translation>“%1” não pode ser lido: permissão negada.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_PICTURE</source>
        <translation>“%1” não é uma imagem (ou não de um tipo que este programa lê).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_DAMAGED</source>
        <translation>“%1” está danificado: a imagem não pode ser decodificada.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE</source>
        <translation>“%1” é grande demais: %2 x %3 pixels excedem o que este computador comporta.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE_NO_SIZE</source>
        <translation>“%1” é grande demais para o que este computador comporta.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_INCOMPLETE</source>
        <translation>“%1” está incompleto: falta o final, por isso a parte de baixo aparece cinza. Ainda pode ser usado.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The project &quot;%1&quot; is damaged or is not a Tesselon project. Nothing was changed.</source>
        <translation>O projeto &quot;%1&quot; está danificado ou não é um projeto do Tesselon. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was saved by a newer version of Tesselon and cannot be opened here. Nothing was changed.</source>
        <translation>O projeto &quot;%1&quot; foi salvo por uma versão mais recente do Tesselon e não pode ser aberto aqui. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; cannot be opened: %2. Nothing was changed.</source>
        <translation>Não é possível abrir o projeto &quot;%1&quot;: %2. Nada foi alterado.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is larger than a project can be (%2 MB). Nothing was changed.</source>
        <translation>O projeto &quot;%1&quot; é maior do que um projeto pode ser (%2 MB). Nada foi alterado.</translation>
    </message>
    <message>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar o projeto como &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… e mais %1</translation>
    </message>
    <message>
        <source>These files of the project &quot;%1&quot; were not found; it was opened without them:</source>
        <translation>Estes arquivos do projeto &quot;%1&quot; não foram encontrados; ele foi aberto sem eles:</translation>
    </message>
</context>
</TS>
