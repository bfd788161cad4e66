<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>&amp;Sélectionner l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>IDS_OPEN_TILE</source>
        <translation>Sélectionner &amp;les tuiles</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>&amp;Enregistrer sous...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>&amp;Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>&amp;Zoom avant</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Z&amp;oom arrière</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>&amp;FAQ du produit</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>&amp;Contacter le service client</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>&amp;À propos</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Vos modifications seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>La mosaïque n&apos;a pas pu être créée : elle serait trop grande pour la mémoire de cet ordinateur. Fermez d&apos;autres programmes et réessayez, ou revenez en arrière et choisissez un arrière-plan plus petit.</translation>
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
        <translation>A</translation>
    </message>
    <message>
        <source>IDS_HELP_MNEMONIC</source>
        <translation>I</translation>
    </message>
    <message>
        <source>IDS_OPEN_PROJECT</source>
        <translation>&amp;Ouvrir un projet...</translation>
    </message>
    <message>
        <source>IDS_OPEN_RECENT</source>
        <translation>Projets &amp;récents</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT</source>
        <translation>Enregistrer le &amp;projet</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_AS</source>
        <translation>Enre&amp;gistrer le projet sous...</translation>
    </message>
    <message>
        <source>IDS_PROJECT_FILTER</source>
        <translation>Projets Tesselon (*.tesselon)</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROJECT_PROMPT</source>
        <translation>Le projet contient des modifications non enregistrées. Elles seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>IDS_SAVE_BOTH_PROMPT</source>
        <translation>La mosaïque et les modifications du projet seront perdues si vous ne les enregistrez pas.</translation>
    </message>
</context>
<context>
    <name>IQBackgroundFrame</name>
    <message>
        <source>IDS_SELECT_BACKGROUND</source>
        <translation>&amp;Sélectionner l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>S&amp;uivant</translation>
    </message>
    <message>
        <source>IDS_1_STEP</source>
        <translation>Étape 1 : sélectionnez une image comme arrière-plan.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Impossible d&apos;ouvrir l&apos;image.</translation>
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
        <translation>Image d&apos;arrière-plan</translation>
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
        <translation>Cadre</translation>
    </message>
    <message>
        <source>IDS_2_STEP</source>
        <translation>Étape 2 : sélectionnez les images des tuiles. Au moins 5 sont recommandées.</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>IDS_SELECT_TILES</source>
        <translation>&amp;Sélectionner les tuiles</translation>
    </message>
    <message>
        <source>IDS_REMOVE_TILE</source>
        <translation>Supprimer &amp;la sélection</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER</source>
        <translation>Ajouter &amp;un dossier</translation>
    </message>
    <message>
        <source>IDS_ADD_FOLDER_TIP</source>
        <translation>Ajoute comme tuiles les images d&apos;un dossier et de ses sous-dossiers. Vous pouvez aussi déposer des fichiers et des dossiers sur la liste.</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT</source>
        <translation>
            <numerusform>%n tuile</numerusform>
            <numerusform>%n tuiles</numerusform>
        </translation>
    </message>
    <message>
        <source>IDS_NO_PICTURES_FOUND</source>
        <translation>Aucune image n&apos;a été trouvée dans le dossier ni dans ses sous-dossiers.</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_ACC_TILE_LIST</source>
        <translation>Images des tuiles</translation>
    </message>
    <message numerus="yes">
        <source>IDS_TILE_COUNT_UNUSABLE</source>
        <translation>
            <numerusform>%1, %n inutilisable</numerusform>
            <numerusform>%1, %n inutilisables</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>IDS_NO_USABLE_TILE</source>
        <translation>
            <numerusform>Impossible de créer la mosaïque : la seule tuile est inutilisable.</numerusform>
            <numerusform>Impossible de créer la mosaïque : aucune des %n tuiles n&apos;est utilisable.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQMontageFrame</name>
    <message>
        <source>IDS_FINAL_STEP</source>
        <translation>Dernière étape : réglez les paramètres et le cadre pour créer une mosaïque fantastique.</translation>
    </message>
    <message>
        <source>IDS_FRAME</source>
        <translation>&amp;Cadres :</translation>
    </message>
    <message>
        <source>IDS_FRAME_NONE</source>
        <translation>Sans cadre</translation>
    </message>
    <message>
        <source>IDS_FRAME_STAMP</source>
        <translation>Timbre-poste</translation>
    </message>
    <message>
        <source>IDS_FRAME_TORN</source>
        <translation>Papier déchiré</translation>
    </message>
    <message>
        <source>IDS_FRAME_BRUSHED</source>
        <translation>Coups de pinceau</translation>
    </message>
    <message>
        <source>IDS_FRAME_SOFT</source>
        <translation>Bords adoucis</translation>
    </message>
    <message>
        <source>IDS_FRAME_SCALLOPED</source>
        <translation>Bord festonné</translation>
    </message>
    <message>
        <source>IDS_FRAME_SQUARES</source>
        <translation>Carrés</translation>
    </message>
    <message>
        <source>IDS_FRAME_CLOUD</source>
        <translation>Nuage</translation>
    </message>
    <message>
        <source>IDS_FRAME_CIRCLE</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_OUTDATED</source>
        <translation>Paramètres modifiés. Cliquez sur Générer pour les appliquer.</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST</source>
        <translation>&amp;Joindre la liste des tuiles (CSV)</translation>
    </message>
    <message>
        <source>IDS_SAVE_TILE_LIST_TIP</source>
        <translation>Enregistre à côté de la mosaïque un fichier CSV du même nom : la photo de chaque cellule, avec sa ligne, sa colonne et sa position en pixels.</translation>
    </message>
    <message>
        <source>IDS_LEAVE_PHOTO_OUT</source>
        <translation>&amp;Exclure cette photo</translation>
    </message>
    <message>
        <source>IDS_SHOW_IN_FOLDER</source>
        <translation>Afficher dans le &amp;dossier</translation>
    </message>
    <message>
        <source>IDS_TILES_CHANGED</source>
        <translation>Photos exclues. Cliquez sur Générer pour appliquer.</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>IDS_TILE</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>IDS_INTERLACE</source>
        <translation>&amp;Décalé</translation>
    </message>
    <message>
        <source>IDS_COLUMN</source>
        <translation>&amp;Nombre de colonnes :</translation>
    </message>
    <message>
        <source>IDS_TILE_SIZE</source>
        <translation>&amp;Taille des tuiles :</translation>
    </message>
    <message>
        <source>IDS_MACTH_COLOR</source>
        <translation>&amp;Harmoniser les couleurs</translation>
    </message>
    <message>
        <source>IDS_MONATGE_TIPS</source>
        <translation>Cliquez sur Générer pour appliquer vos paramètres</translation>
    </message>
    <message>
        <source>IDS_CREATE</source>
        <translation>G&amp;énérer</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>P&amp;récédent</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Enregistrer s&amp;ous</translation>
    </message>
    <message>
        <source>IDS_STARTOVER</source>
        <translation>Nouvelle mosa&amp;ïque</translation>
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
        <translation>Vos modifications seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>IDS_DONT_SAVE</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_FAILED</source>
        <translation>La mosaïque n&apos;a pas pu être créée : elle dépasserait 65 535 pixels de haut ou de large, plus qu&apos;un fichier image ne peut contenir. Essayez avec moins de colonnes ou une taille de tuile plus petite.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_MEMORY</source>
        <translation>La mosaïque n&apos;a pas pu être créée : elle serait trop grande pour la mémoire de cet ordinateur. Essayez avec moins de colonnes ou une taille de tuile plus petite.</translation>
    </message>
    <message>
        <source>IDS_TINT_STRENGTH</source>
        <translation>Int&amp;ensité de teinte :</translation>
    </message>
    <message>
        <source>IDS_TILE_CHOICE</source>
        <translation>Choix des tuiles :</translation>
    </message>
    <message>
        <source>IDS_RANDOM</source>
        <translation>A&amp;léatoire</translation>
    </message>
    <message>
        <source>IDS_BY_COLOR</source>
        <translation>&amp;Par couleur</translation>
    </message>
    <message>
        <source>IDS_REPEAT_DISTANCE</source>
        <translation>Di&amp;stance de répétition :</translation>
    </message>
    <message>
        <source>IDS_MAX_USES</source>
        <translation>&amp;Utilisations max. par tuile :</translation>
    </message>
    <message>
        <source>IDS_NO_LIMIT</source>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO</source>
        <translation>Utiliser cha&amp;que photo</translation>
    </message>
    <message>
        <source>IDS_USE_EVERY_PHOTO_TIP</source>
        <translation>Chaque photo apparaît au moins une fois, chacune dans la case où elle s’accorde le mieux. Il faut au moins autant de cases que de photos ; s’il y en a moins, chaque case montre une photo différente.</translation>
    </message>
    <message>
        <source>IDS_LIVE</source>
        <translation>I&amp;mmédiat</translation>
    </message>
    <message>
        <source>IDS_LIVE_TIP</source>
        <translation>Affiche la nouvelle mosaïque dès qu’une option change, sans cliquer sur Générer : d’abord un aperçu rapide, puis la mosaïque complète.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_TOO_LARGE_FILE_FIRST</source>
        <translation>La mosaïque n&apos;a pas pu être créée : l&apos;arrière-plan est si haut par rapport à sa largeur que la mosaïque dépasserait 65 535 pixels de haut, plus qu&apos;un fichier image ne peut contenir. Revenez en arrière et choisissez un arrière-plan aux proportions moins extrêmes.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_TILE</source>
        <translation>La mosaïque n&apos;a pas pu être créée : aucune image de tuile n&apos;est utilisable. Choisissez des images de tuiles sur la page des tuiles.</translation>
    </message>
    <message>
        <source>IDS_MONTAGE_NO_BACKGROUND</source>
        <translation>La mosaïque n&apos;a pas pu être créée : l&apos;image d&apos;arrière-plan ne peut pas être lue. Revenez à la première étape et choisissez un autre arrière-plan.</translation>
    </message>
    <message>
        <source>IDS_DPI</source>
        <translation>ppp</translation>
    </message>
    <message>
        <source>IDS_DPI_TIP</source>
        <translation>Résolution d’impression en points par pouce ; elle est enregistrée dans le fichier image</translation>
    </message>
    <message>
        <source>IDS_PRINT_SIZE</source>
        <translation>Impression : %1 x %2 %3, tuile %4 %3</translation>
    </message>
    <message>
        <source>IDS_SMALL_TILES_WARNING</source>
        <translation>Les tuiles seront imprimées à moins de %1</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PIX</source>
        <translation>Sera de %1 x %2 pixels</translation>
    </message>
    <message>
        <source>IDS_PLANNED_PRINT_SIZE</source>
        <translation>Sera imprimé en %1 x %2 %3, tuile %4 %3</translation>
    </message>
    <message>
        <source>IDS_PLANNED_TIP</source>
        <translation>Ce que produiront les paramètres actuels. Cliquez sur Générer pour le créer.</translation>
    </message>
    <message>
        <source>IDS_CM</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>IDS_INCH</source>
        <translation>po</translation>
    </message>
    <message>
        <source>IDS_ACC_RESOLUTION</source>
        <translation>Résolution d&apos;impression</translation>
    </message>
    <message>
        <source>IDS_ACC_ZOOM</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>IDS_ACC_MOSAIC_VIEW</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>IDS_ACC_BACKGROUND_THUMBNAIL</source>
        <translation>Image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE</source>
        <translation>Ga&amp;barit des tuiles :</translation>
    </message>
    <message>
        <source>IDS_TILE_SHAPE_TIP</source>
        <translation>Les proportions des tuiles. La taille des tuiles fixe leur largeur ; la hauteur découle de la forme.</translation>
    </message>
    <message>
        <source>IDS_SHAPE_SQUARE</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LANDSCAPE</source>
        <translation>%1 paysage</translation>
    </message>
    <message>
        <source>IDS_SHAPE_PORTRAIT</source>
        <translation>%1 portrait</translation>
    </message>
    <message>
        <source>IDS_SHAPE_LIKE_TILES</source>
        <translation>Comme les tuiles</translation>
    </message>
    <message>
        <source>IDS_SHAPE_RESOLVED_TIP</source>
        <translation>La forme de la plupart de vos tuiles</translation>
    </message>
    <message>
        <source>IDS_CROP</source>
        <translation>Partie &amp;visible :</translation>
    </message>
    <message>
        <source>IDS_CROP_TIP</source>
        <translation>Quelle partie de chaque photo sa tuile garde :
Centre : le milieu
Détail : la partie la plus riche en détails et en couleurs
Visages : les visages entiers ; sans visage, comme Détail</translation>
    </message>
    <message>
        <source>IDS_CROP_CENTRE</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>IDS_CROP_DETAIL</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>IDS_CROP_FACES</source>
        <translation>Visages</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;All images(*.jpg *.jpeg *.png *.bmp )</source>
        <translation>JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;Toutes les images(*.jpg *.jpeg *.png *.bmp )</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Add Folder of Tiles</source>
        <translation>Ajouter un dossier de tuiles</translation>
    </message>
    <message>
        <source>All pictures this program reads (%1)</source>
        <translation>Toutes les images que ce programme lit (%1)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>Image JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>Image BMP (*.bmp)</translation>
    </message>
    <message>
        <source>All images (*.jpg *.jpeg *.png *.bmp)</source>
        <translation>Toutes les images (*.jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Zoomable web page, a new folder (*)</source>
        <translation>Page web zoomable, un nouveau dossier (*)</translation>
    </message>
    <message>
        <source>mosaic</source>
        <translation>mosaïque</translation>
    </message>
    <message>
        <source>%1 mosaic</source>
        <translation>%1 mosaïque</translation>
    </message>
</context>
<context>
    <name>ImageFileWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: there is no image to save.</source>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;»&#xa0;: il n&apos;y a aucune image à enregistrer.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file name has no extension naming an image format, such as .jpg, .png or .bmp.</source>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;»&#xa0;: le nom du fichier n&apos;a pas d&apos;extension indiquant un format d&apos;image, comme .jpg, .png ou .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image format &quot;%2&quot; is not supported. Use .jpg, .png or .bmp.</source>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;»&#xa0;: le format d&apos;image «&#xa0;%2&#xa0;» n&apos;est pas pris en charge. Utilisez .jpg, .png ou .bmp.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than the JPEG format allows (%4 pixels in each direction). Save it as PNG or BMP instead.</source>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;»&#xa0;: l&apos;image mesure %2 x %3 pixels, ce qui dépasse la taille permise par le format JPEG (%4 pixels dans chaque direction). Enregistrez-la plutôt au format PNG ou BMP.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is not enough memory to prepare the image for the %2 format.</source>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;»&#xa0;: la mémoire est insuffisante pour préparer l&apos;image au format %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image could not be encoded in the %2 format.</source>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;»&#xa0;: l&apos;image n&apos;a pas pu être encodée au format %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: there is no space left on the device.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : il n&apos;y a plus d&apos;espace libre sur le périphérique.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the file could not be written.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : le fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than PNG readers accept (%4 pixels in each direction). Save it as BMP instead.</source>
        <translation>Impossible d’enregistrer « %1 » : l’image mesure %2 x %3 pixels, plus que ce qu’acceptent les lecteurs PNG (%4 pixels dans chaque direction). Enregistrez-la plutôt en BMP.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the image is %2 x %3 pixels, larger than a BMP file holds. Save it as PNG instead.</source>
        <translation>Impossible d’enregistrer « %1 » : l’image mesure %2 x %3 pixels, plus que ce que peut contenir un fichier BMP. Enregistrez-la plutôt en PNG.</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot; was cancelled.</source>
        <translation>L&apos;enregistrement de « %1 » a été annulé.</translation>
    </message>
</context>
<context>
    <name>ZoomablePageWriter</name>
    <message>
        <source>Could not save &quot;%1&quot;: a file or a folder with other files has that name. Choose a new or an empty folder.</source>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;»&#xa0;: un fichier ou un dossier contenant d&apos;autres fichiers porte ce nom. Choisissez un dossier nouveau ou vide.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>IDS_CANCELLING</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>IDS_PERCENT</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>IDS_PLEASE_WAIT</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>IDS_PROGRESS</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>IDS_WAIT_GENERATING</source>
        <translation>Création de la mosaïque…</translation>
    </message>
    <message>
        <source>IDS_WAIT_SAVING</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>IDS_WAIT_READING</source>
        <translation>Lecture de l&apos;image…</translation>
    </message>
    <message>
        <source>IDS_STOP_QUESTION</source>
        <translation>Une tâche est encore en cours. L&apos;arrêter et fermer la fenêtre ?</translation>
    </message>
    <message>
        <source>IDS_STOP_GENERATING_QUESTION</source>
        <translation>La mosaïque est encore en cours de création. Arrêter et fermer la fenêtre ?</translation>
    </message>
    <message>
        <source>IDS_STOP_SAVING_QUESTION</source>
        <translation>La mosaïque est encore en cours d&apos;enregistrement. Arrêter l&apos;enregistrement et fermer la fenêtre ? Le fichier ne sera pas écrit.</translation>
    </message>
    <message>
        <source>IDS_STOP</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>IDS_CONTINUE</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>IDS_PICTURE_MISSING</source>
        <translation>« %1 » n&apos;existe pas (ou plus).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_FILE</source>
        <translation>« %1 » n&apos;est pas un fichier : c&apos;est un dossier ou un périphérique.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NO_PERMISSION</source>
        <translation>« %1 » ne peut pas être lu : permission refusée.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_NOT_A_PICTURE</source>
        <translation>« %1 » n&apos;est pas une image (ou pas d&apos;un type que ce programme lit).</translation>
    </message>
    <message>
        <source>IDS_PICTURE_DAMAGED</source>
        <translation>« %1 » est endommagé : son image ne peut pas être décodée.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE</source>
        <translation>« %1 » est trop grand : %2 x %3 pixels dépassent ce que cet ordinateur peut contenir.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_TOO_LARGE_NO_SIZE</source>
        <translation>« %1 » est trop grand pour ce que cet ordinateur peut contenir.</translation>
    </message>
    <message>
        <source>IDS_PICTURE_INCOMPLETE</source>
        <translation>« %1 » est incomplet : sa fin manque, sa partie basse apparaît grise. Il reste utilisable.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The project &quot;%1&quot; is damaged or is not a Tesselon project. Nothing was changed.</source>
        <translation>Le projet « %1 » est endommagé ou n&apos;est pas un projet Tesselon. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was saved by a newer version of Tesselon and cannot be opened here. Nothing was changed.</source>
        <translation>Le projet « %1 » a été enregistré par une version plus récente de Tesselon et ne peut pas être ouvert ici. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; cannot be opened: %2. Nothing was changed.</source>
        <translation>Impossible d&apos;ouvrir le projet « %1 » : %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is larger than a project can be (%2 MB). Nothing was changed.</source>
        <translation>Le projet « %1 » dépasse la taille maximale d&apos;un projet (%2 Mo). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The project could not be saved as &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer le projet sous « %1 » : %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message>
        <source>These files of the project &quot;%1&quot; were not found; it was opened without them:</source>
        <translation>Ces fichiers du projet « %1 » sont introuvables ; il a été ouvert sans eux :</translation>
    </message>
</context>
</TS>
