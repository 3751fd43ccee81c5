<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Help</name>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="42"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt;Settings. &lt;/b&gt;&lt;p&gt; Here you can specify settings that customise Quorvia, such as the style, animation of wrong answers, and sound effects. The settings made here get saved when you exit Quorvia and will be loaded automatically the next time the game starts. &lt;p&gt; &lt;hr&gt;</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt;Paramètres. &lt;/b&gt;&lt;p&gt; Vous pouvez définir ici des paramètres qui personnalisent Quorvia, comme le style, l&apos;animation des mauvaises réponses et les effets sonores. Les paramètres choisis ici sont enregistrés lorsque vous quittez Quorvia et seront chargés automatiquement au prochain démarrage du jeu. &lt;p&gt; &lt;hr&gt;</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="49"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Style.&lt;/b&gt; Quorvia has a new Style Engine which allows you to specify any of the styles listed here. Select a new style and watch Quorvia adopt the new &lt;em&gt;look and feel &lt;/em&gt;.</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Style.&lt;/b&gt; Quorvia dispose d&apos;un nouveau moteur de styles qui vous permet de choisir l&apos;un des styles proposés ici. Choisissez un nouveau style et regardez Quorvia adopter sa nouvelle &lt;em&gt;apparence &lt;/em&gt;.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="55"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Language.&lt;/b&gt; You can choose which language Quorvia should use.</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Langue.&lt;/b&gt; Vous pouvez choisir la langue que Quorvia doit utiliser.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="59"/>
        <source>&lt;p&gt;&lt;b&gt; Flash Incorrect Answers.&lt;/b&gt; When this box is checked and you click a wrong square, the square you should have clicked turns red and flashes until your next click, so that you can see where the right answer lies.</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Faire clignoter les mauvaises réponses.&lt;/b&gt; Lorsque cette case est cochée et que vous cliquez sur un mauvais carré, le carré sur lequel vous auriez dû cliquer devient rouge et clignote jusqu&apos;à votre prochain clic, afin que vous voyiez où se trouve la bonne réponse.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="65"/>
        <source>&lt;p&gt;&lt;b&gt; Use Sound Effects.&lt;/b&gt; When this box is checked, Quorvia plays sounds at certain points of the game, for instance on a right or a wrong answer. The sounds need working sound hardware.</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Utiliser les effets sonores.&lt;/b&gt; Lorsque cette case est cochée, Quorvia joue des sons à certains moments de la partie, par exemple lors d&apos;une bonne ou d&apos;une mauvaise réponse. Les sons nécessitent un matériel audio en état de marche.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="73"/>
        <source>&lt;p&gt;&lt;b&gt; Hide map items not in current level.&lt;/b&gt; Map items that belong only to harder levels are never asked. When this box is checked they are hidden; otherwise they are shown in yellow, and clicking one counts as a wrong answer.</source>
        <translation>&lt;p&gt;&lt;b&gt; Masquer les objets de la carte absents du niveau actuel.&lt;/b&gt; Les objets de la carte qui n&apos;appartiennent qu&apos;à des niveaux plus difficiles ne sont jamais demandés. Lorsque cette case est cochée, ils sont masqués ; sinon, ils s&apos;affichent en jaune, et cliquer sur l&apos;un d&apos;eux compte comme une mauvaise réponse.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="84"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; New Game&lt;/b&gt;&lt;p&gt; Choose here what you want to play: a level of difficulty, a region, one of its features and the number of questions, and below them the player. Press &lt;b&gt;Ok&lt;/b&gt; to start: the map is shown and you are asked for one item after another, which you answer by clicking its square on the map.</source>
        <comment>New_Game_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Nouvelle partie&lt;/b&gt;&lt;p&gt; Choisissez ici ce que vous voulez jouer : un niveau de difficulté, une région, l&apos;un de ses éléments et le nombre de questions, puis, en dessous, le joueur. Appuyez sur &lt;b&gt;OK&lt;/b&gt; pour commencer : la carte s&apos;affiche et l&apos;on vous demande un objet après l&apos;autre ; répondez en cliquant sur son carré sur la carte.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="92"/>
        <source>Specifies the level of difficulty</source>
        <comment>New_Game_Level - ToolTip</comment>
        <translation>Indique le niveau de difficulté</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="93"/>
        <source>&lt;p&gt;&lt;b&gt; Level&lt;/b&gt;&lt;p&gt; Choose the level of difficulty here. Each level contains all the questions of the easier levels and adds more of its own. Map items of harder levels are never asked: they are hidden on the map or shown in yellow, as set in the settings.</source>
        <comment>New_Game_Level - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Niveau&lt;/b&gt;&lt;p&gt; Choisissez ici le niveau de difficulté. Chaque niveau contient toutes les questions des niveaux plus faciles et en ajoute d&apos;autres. Les objets de la carte qui relèvent de niveaux plus difficiles ne sont jamais demandés : selon les paramètres, ils sont masqués sur la carte ou affichés en jaune.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="100"/>
        <source>Specifies the geographical region</source>
        <comment>New_Game_Map - ToolTip</comment>
        <translation>Indique la région géographique</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="101"/>
        <source>&lt;p&gt; &lt;b&gt; Map &lt;/b&gt;&lt;p&gt;Specify the geographical region here.</source>
        <comment>New_Game_Map - WhatsThis</comment>
        <translation>&lt;p&gt; &lt;b&gt; Carte &lt;/b&gt;&lt;p&gt;Indiquez ici la région géographique.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="105"/>
        <source>Specifies the geographical feature</source>
        <comment>New_Game_Feature - ToolTip</comment>
        <translation>Indique l&apos;élément géographique</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="106"/>
        <source>&lt;p&gt; &lt;b&gt; Feature &lt;/b&gt;&lt;p&gt; Specify the geographical feature here.</source>
        <comment>New_Game_Feature - WhatsThis</comment>
        <translation>&lt;p&gt; &lt;b&gt; Élément &lt;/b&gt;&lt;p&gt; Indiquez ici l&apos;élément géographique.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="110"/>
        <source>Specifies the number of questions to be posed</source>
        <comment>New_Game_Num_Q - ToolTip</comment>
        <translation>Indique le nombre de questions à poser</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="111"/>
        <source>&lt;p&gt; &lt;b&gt; Number of Questions &lt;/b&gt;&lt;p&gt; Specify the number of questions you&apos;d like to be asked here.&lt;p&gt;&lt;b&gt; use Maximum &lt;/b&gt; &lt;p&gt; If the checkbox is checked, the maximum number of questions will automatically be preselected, when you change the selection in the drop down boxes above.</source>
        <comment>New_Game_Num_Q - WhatsThis</comment>
        <translation>&lt;p&gt; &lt;b&gt; Nombre de questions &lt;/b&gt;&lt;p&gt; Indiquez ici le nombre de questions que vous souhaitez.&lt;p&gt;&lt;b&gt; utiliser le maximum &lt;/b&gt; &lt;p&gt; Si la case est cochée, le nombre maximal de questions est présélectionné automatiquement lorsque vous modifiez la sélection dans les listes déroulantes ci-dessus.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="119"/>
        <source>Whether to preselect the maximum number of questions</source>
        <comment>New_Game_Num_Q_Max</comment>
        <translation>Présélectionner ou non le nombre maximal de questions</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="122"/>
        <source>Opens the Level Editor, where you can create and edit your own levels</source>
        <comment>New_Game_Level_Editor - ToolTip</comment>
        <translation>Ouvre l&apos;éditeur de niveaux, où vous pouvez créer et modifier vos propres niveaux</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="124"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Edit Levels&lt;/b&gt;&lt;p&gt; Opens the Level Editor, where you can build levels of your own by checking the maps, features and items they should contain. Your levels are kept from one session to the next and appear in the list of levels beside the standard levels.</source>
        <comment>New_Game_Level_Editor - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Modifier les niveaux&lt;/b&gt;&lt;p&gt; Ouvre l&apos;éditeur de niveaux, où vous pouvez créer vos propres niveaux en cochant les cartes, les éléments et les objets qu&apos;ils doivent contenir. Vos niveaux sont conservés d&apos;une session à l&apos;autre et figurent dans la liste des niveaux à côté des niveaux standard.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="132"/>
        <source>Print worksheets</source>
        <comment>New_Game_Worksheets - ToolTip</comment>
        <translation>Imprimer des fiches d&apos;exercices</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="133"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Worksheet&lt;/b&gt;&lt;p&gt; Prints worksheets of the feature chosen above: a questions sheet showing the map with a numbered box at every item, and a solutions sheet that also shows all the names. Use them to practise on paper, away from the computer.</source>
        <comment>New_Game_Worksheets - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Fiche d&apos;exercices&lt;/b&gt;&lt;p&gt; Imprime des fiches de l&apos;élément choisi ci-dessus : une feuille de questions qui montre la carte avec une case numérotée à chaque objet, et une feuille de solutions qui montre aussi tous les noms. Elles permettent de s&apos;entraîner sur papier, loin de l&apos;ordinateur.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="140"/>
        <source>Select the current player</source>
        <comment>New_Game_Player - ToolTip</comment>
        <translation>Choisir le joueur actuel</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="141"/>
        <source>&lt;p&gt;&lt;b&gt; Player&lt;/b&gt;&lt;p&gt; Select the player who is going to play the new game. Every game is recorded for its player and can be viewed in the statistics. Use the &lt;b&gt;Edit Players&lt;/b&gt; button beside the list to add or remove players.</source>
        <comment>New_Game_Player - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Joueur&lt;/b&gt;&lt;p&gt; Choisissez le joueur qui va jouer la nouvelle partie. Chaque partie est enregistrée pour son joueur et peut être consultée dans les statistiques. Utilisez le bouton &lt;b&gt;Modifier les joueurs&lt;/b&gt; à côté de la liste pour ajouter ou retirer des joueurs.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="148"/>
        <source>Edit the list of players</source>
        <comment>New_Game_Edit_Players - ToolTip</comment>
        <translation>Modifier la liste des joueurs</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="149"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Edit Players&lt;/b&gt;&lt;p&gt; Opens the player editor, where you can add new players and remove players you no longer need. The names are kept for the next time Quorvia starts.</source>
        <comment>New_Game_Edit_Players - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Modifier les joueurs&lt;/b&gt;&lt;p&gt; Ouvre l&apos;éditeur de joueurs, où vous pouvez ajouter de nouveaux joueurs et retirer ceux dont vous n&apos;avez plus besoin. Les noms sont conservés pour le prochain démarrage de Quorvia.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="156"/>
        <source>Start a new game</source>
        <comment>New_Game_Ok - ToolTip</comment>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="157"/>
        <source>&lt;p&gt;&lt;img source=%1&gt; Start a new game based on the settings above.</source>
        <comment>New_Game_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt; Commencer une nouvelle partie selon les choix ci-dessus.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="161"/>
        <source>Abandon any settings made and close dialog</source>
        <comment>New_Game_Cancel - ToolTip</comment>
        <translation>Abandonner les choix effectués et fermer la boîte de dialogue</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="162"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Closes the dialog without starting a new game. The choices made here are abandoned.</source>
        <comment>New_Game_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Annuler&lt;/b&gt;&lt;p&gt; Ferme la boîte de dialogue sans commencer de nouvelle partie. Les choix effectués ici sont abandonnés.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="169"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Level Editor&lt;/b&gt;&lt;p&gt; Here you build levels of your own. Choose a level in the list on the left and check the maps, features and items it should contain in the list on the right. Use &lt;img source=%2&gt;&lt;b&gt;New&lt;/b&gt; to create a level, &lt;img source=%3&gt;&lt;b&gt;Save&lt;/b&gt; to keep your changes and &lt;img source=%4&gt;&lt;b&gt;Save As&lt;/b&gt; to store them under a new name.</source>
        <comment>LevEd - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Éditeur de niveaux&lt;/b&gt;&lt;p&gt; Vous créez ici vos propres niveaux. Choisissez un niveau dans la liste de gauche et cochez, dans la liste de droite, les cartes, les éléments et les objets qu&apos;il doit contenir. Utilisez &lt;img source=%2&gt;&lt;b&gt;Nouveau&lt;/b&gt; pour créer un niveau, &lt;img source=%3&gt;&lt;b&gt;Enregistrer&lt;/b&gt; pour conserver vos modifications et &lt;img source=%4&gt;&lt;b&gt;Enregistrer sous&lt;/b&gt; pour les enregistrer sous un nouveau nom.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="178"/>
        <source>Select the Current Level</source>
        <comment>LevEd_LvLevs - ToolTip</comment>
        <translation>Choisir le niveau actuel</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="179"/>
        <source>&lt;p&gt;&lt;b&gt; All Levels&lt;/b&gt;&lt;p&gt; Lists every level: the standard levels first, then your own levels by name. Click a level to make it the current level; its contents are shown in the list on the right. Standard levels can be saved under a new name, but they cannot be changed or deleted.</source>
        <comment>LevEd_LvLevs - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Tous les niveaux&lt;/b&gt;&lt;p&gt; Affiche tous les niveaux : d&apos;abord les niveaux standard, puis vos propres niveaux par ordre alphabétique. Cliquez sur un niveau pour en faire le niveau actuel ; son contenu s&apos;affiche dans la liste de droite. Les niveaux standard peuvent être enregistrés sous un nouveau nom, mais ils ne peuvent être ni modifiés ni supprimés.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="187"/>
        <source>The contents of the Current Level</source>
        <comment>LevEd_LvFtrs - ToolTip</comment>
        <translation>Le contenu du niveau actuel</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="188"/>
        <source>&lt;p&gt;&lt;b&gt; Current Level&lt;/b&gt;&lt;p&gt; Shows every map, the features of each map and the items of each feature; a check mark means that the current level contains it. Click the boxes to change the level, or select several entries and use &lt;b&gt;Check&lt;/b&gt; or &lt;b&gt;Uncheck&lt;/b&gt;. At least one entry must remain checked in each list.</source>
        <comment>LevEd_LvFtrs - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Niveau actuel&lt;/b&gt;&lt;p&gt; Affiche chaque carte, les éléments de chaque carte et les objets de chaque élément ; une coche signifie que le niveau actuel le contient. Cliquez sur les cases pour modifier le niveau, ou sélectionnez plusieurs entrées et utilisez &lt;b&gt;Cocher&lt;/b&gt; ou &lt;b&gt;Décocher&lt;/b&gt;. Au moins une entrée doit rester cochée dans chaque liste.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="196"/>
        <source>Save any modifications to the Current Level</source>
        <comment>LvEd_Save - ToolTip</comment>
        <translation>Enregistrer les modifications du niveau actuel</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="197"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Save&lt;/b&gt;&lt;p&gt; Save any modifications to the current level (the one selected in the upper list), thereby overwriting the previous contents of the level. If you wish to also retain the old contents, use &lt;img source=%2&gt;&lt;b&gt;Save As&lt;/b&gt; instead.</source>
        <comment>LvEd_Save - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Enregistrer&lt;/b&gt;&lt;p&gt; Enregistre les modifications du niveau actuel (celui sélectionné dans la liste supérieure), en remplaçant l&apos;ancien contenu du niveau. Si vous souhaitez conserver aussi l&apos;ancien contenu, utilisez plutôt &lt;img source=%2&gt;&lt;b&gt;Enregistrer sous&lt;/b&gt;.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="204"/>
        <source>Save any modifications to the Current Level under a new name</source>
        <comment>LevEd_SaveAs - ToolTip</comment>
        <translation>Enregistrer les modifications du niveau actuel sous un nouveau nom</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="206"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Save As&lt;/b&gt;&lt;p&gt; Saves the contents of the list on the right as a level under a new name, which you are asked to enter. If you enter the name of one of your own levels, you are asked whether to replace it. The names of the standard levels cannot be used.</source>
        <comment>LevEd_SaveAs - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Enregistrer sous&lt;/b&gt;&lt;p&gt; Enregistre le contenu de la liste de droite comme niveau sous un nouveau nom, que l&apos;on vous demande de saisir. Si vous saisissez le nom de l&apos;un de vos propres niveaux, on vous demande s&apos;il faut le remplacer. Les noms des niveaux standard ne peuvent pas être utilisés.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="214"/>
        <source>Create a new level</source>
        <comment>LvEd_New - ToolTip</comment>
        <translation>Créer un nouveau niveau</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="215"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; New&lt;/b&gt;&lt;p&gt; Creates a new level under a name that you are asked to enter. The new level starts with all the items of the fullest standard level, so that you can uncheck what you do not want. Up to 20 levels of your own can be created.</source>
        <comment>LvEd_New - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Nouveau&lt;/b&gt;&lt;p&gt; Crée un nouveau niveau sous un nom que l&apos;on vous demande de saisir. Le nouveau niveau contient d&apos;abord tous les objets du niveau standard le plus complet, afin que vous puissiez décocher ce que vous ne voulez pas. Vous pouvez créer jusqu&apos;à 20 niveaux personnels.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="222"/>
        <source>Delete the Current Level</source>
        <comment>LvEd_Delete - ToolTip</comment>
        <translation>Supprimer le niveau actuel</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="223"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Delete&lt;/b&gt;&lt;p&gt; Deletes the current level at once, without asking. Only your own levels can be deleted; the built-in standard levels cannot. If you delete a level by mistake, close the Level Editor with &lt;b&gt;Cancel&lt;/b&gt; to get it back.</source>
        <comment>LvEd_Delete - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Supprimer&lt;/b&gt;&lt;p&gt; Supprime immédiatement le niveau actuel, sans confirmation. Seuls vos propres niveaux peuvent être supprimés, pas les niveaux standard intégrés. Si vous supprimez un niveau par erreur, fermez l&apos;éditeur de niveaux avec &lt;b&gt;Annuler&lt;/b&gt; pour le récupérer.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="230"/>
        <source>Expand all the items in the rightmost listview</source>
        <comment>LvEd_Expand - ToolTip</comment>
        <translation>Développer tous les éléments de la liste de droite</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="231"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Expand&lt;/b&gt;&lt;p&gt; Opens every entry in the list on the right, so that all maps, features and items are shown. Use it to see at a glance what the current level contains.</source>
        <comment>LvEd_Expand - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Développer&lt;/b&gt;&lt;p&gt; Développe chaque entrée de la liste de droite, de sorte que toutes les cartes, tous les éléments et tous les objets s&apos;affichent. Vous voyez ainsi d&apos;un coup d&apos;œil ce que contient le niveau actuel.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="238"/>
        <source>Collapse all the items in the rightmost listview</source>
        <comment>LvEd_Collapse - ToolTip</comment>
        <translation>Réduire tous les éléments de la liste de droite</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="239"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Collapse&lt;/b&gt;&lt;p&gt; Closes every entry in the list on the right, so that only the maps are shown. This gives a quick overview of the maps in the level.</source>
        <comment>LvEd_Collapse - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Réduire&lt;/b&gt;&lt;p&gt; Réduit chaque entrée de la liste de droite, de sorte que seules les cartes s&apos;affichent. Vous obtenez ainsi un aperçu rapide des cartes du niveau.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="245"/>
        <source>Check all &lt;b&gt;selected&lt;/b&gt; items in the rightmost listview</source>
        <comment>LvEd_Check - ToolTip</comment>
        <translation>Cocher tous les éléments &lt;b&gt;sélectionnés&lt;/b&gt; de la liste de droite</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="247"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Check&lt;/b&gt;&lt;p&gt; Checks all &lt;b&gt;selected&lt;/b&gt; entries in the list on the right. Select several entries with the mouse while holding Shift or Ctrl, then press this button to add them all to the level at once.</source>
        <comment>LvEd_Check - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cocher&lt;/b&gt;&lt;p&gt; Coche toutes les entrées &lt;b&gt;sélectionnées&lt;/b&gt; de la liste de droite. Sélectionnez plusieurs entrées à la souris en maintenant la touche Maj ou Ctrl enfoncée, puis appuyez sur ce bouton pour les ajouter toutes au niveau en une fois.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="254"/>
        <source>Uncheck all &lt;b&gt;selected&lt;/b&gt; items in the rightmost listview</source>
        <comment>LvEd_UnCheck - ToolTip</comment>
        <translation>Décocher tous les éléments &lt;b&gt;sélectionnés&lt;/b&gt; de la liste de droite</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="256"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Uncheck&lt;/b&gt;&lt;p&gt; Unchecks all &lt;b&gt;selected&lt;/b&gt; entries in the list on the right, which removes them from the level. At least one entry must remain checked in each list.</source>
        <comment>LvEd_UnCheck - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Décocher&lt;/b&gt;&lt;p&gt; Décoche toutes les entrées &lt;b&gt;sélectionnées&lt;/b&gt; de la liste de droite, ce qui les retire du niveau. Au moins une entrée doit rester cochée dans chaque liste.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="263"/>
        <source>Accept all changes and close</source>
        <comment>LvEd_Ok - ToolTip</comment>
        <translation>Accepter toutes les modifications et fermer</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="264"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ok&lt;/b&gt;&lt;p&gt; Accepts all changes and closes the Level Editor. If the current level has unsaved changes, you are first asked whether to save them.</source>
        <comment>LvEd_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; OK&lt;/b&gt;&lt;p&gt; Accepte toutes les modifications et ferme l&apos;éditeur de niveaux. Si le niveau actuel comporte des modifications non enregistrées, on vous demande d&apos;abord s&apos;il faut les enregistrer.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="270"/>
        <source>Abandon all changes and close</source>
        <comment>LvEd_Cancel - ToolTip</comment>
        <translation>Abandonner toutes les modifications et fermer</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="271"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Closes the Level Editor and abandons the changes to the list of levels: levels created since it was opened are removed, and deleted levels come back. Changes already saved into existing levels are kept.</source>
        <comment>LvEd_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Annuler&lt;/b&gt;&lt;p&gt; Ferme l&apos;éditeur de niveaux et abandonne les modifications de la liste des niveaux : les niveaux créés depuis son ouverture sont retirés et les niveaux supprimés reviennent. Les modifications déjà enregistrées dans des niveaux existants sont conservées.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="279"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Worksheets&lt;/b&gt;&lt;p&gt; Prints worksheets of the feature named at the top. Choose the sheets you want, the questions sheet, the solutions sheet or both, then press &lt;b&gt;Print&lt;/b&gt;; the print dialog opens for each sheet.</source>
        <comment>Ws_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Fiches d&apos;exercices&lt;/b&gt;&lt;p&gt; Imprime des fiches de l&apos;élément indiqué en haut. Choisissez les feuilles voulues, la feuille de questions, la feuille de solutions ou les deux, puis appuyez sur &lt;b&gt;Imprimer&lt;/b&gt; ; la boîte de dialogue d&apos;impression s&apos;ouvre pour chaque feuille.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="286"/>
        <source>Accept and Print now</source>
        <comment>Ws_Dlg_Print - ToolTip</comment>
        <translation>Accepter et imprimer maintenant</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="287"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Print&lt;/b&gt;&lt;p&gt; Prints the selected sheets now. The print dialog opens for each sheet in turn, so that you can choose the printer; cancelling it skips that sheet only.</source>
        <comment>Ws_Dlg_Print - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Imprimer&lt;/b&gt;&lt;p&gt; Imprime maintenant les feuilles choisies. La boîte de dialogue d&apos;impression s&apos;ouvre tour à tour pour chaque feuille afin que vous choisissiez l&apos;imprimante ; l&apos;annuler ne fait sauter que cette feuille.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="294"/>
        <source>Abandon changes and close</source>
        <comment>Ws_Dlg_Cancel - ToolTip</comment>
        <translation>Abandonner les modifications et fermer</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="295"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Closes the dialog without printing anything. Worksheets can be printed at any time from the New Game dialog.</source>
        <comment>Ws_Dlg_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Annuler&lt;/b&gt;&lt;p&gt; Ferme la boîte de dialogue sans rien imprimer. Les fiches d&apos;exercices peuvent être imprimées à tout moment depuis la boîte de dialogue Nouvelle partie.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="301"/>
        <source>Include questions sheet</source>
        <comment>Ws_Dlg_Questions - ToolTip</comment>
        <translation>Inclure la feuille de questions</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="302"/>
        <source>&lt;p&gt;&lt;b&gt; Questions&lt;/b&gt;&lt;p&gt; Prints a questions sheet: the map with a numbered box at every item, but without any names. Write the names beside the numbers to test yourself.</source>
        <comment>Ws_Dlg_Questions - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Questions&lt;/b&gt;&lt;p&gt; Imprime une feuille de questions : la carte avec une case numérotée à chaque objet, mais sans aucun nom. Écrivez les noms à côté des numéros pour vous tester.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="308"/>
        <source>Include solutions sheet</source>
        <comment>Ws_Dlg_Solutions - ToolTip</comment>
        <translation>Inclure la feuille de solutions</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="309"/>
        <source>&lt;p&gt;&lt;b&gt; Solutions&lt;/b&gt;&lt;p&gt; Prints a solutions sheet: the same map and numbers as on the questions sheet, together with the names of all items. Use it to check the answers written on the questions sheet.</source>
        <comment>Ws_Dlg_Solutions - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Solutions&lt;/b&gt;&lt;p&gt; Imprime une feuille de solutions : la même carte et les mêmes numéros que sur la feuille de questions, avec les noms de tous les objets. Elle sert à vérifier les réponses écrites sur la feuille de questions.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="316"/>
        <source>Feature that will be printed</source>
        <comment>Ws_Dlg_FtrLab - ToolTip</comment>
        <translation>L&apos;élément qui sera imprimé</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="317"/>
        <source>&lt;p&gt;&lt;b&gt; Feature&lt;/b&gt;&lt;p&gt; The map, the feature and the level of the sheets to be printed. It is the feature chosen in the New Game dialog; to print another one, close this dialog and choose it there.</source>
        <comment>Ws_Dlg_FtrLab - </comment>
        <translation>&lt;p&gt;&lt;b&gt; Élément&lt;/b&gt;&lt;p&gt; La carte, l&apos;élément et le niveau des feuilles à imprimer. Il s&apos;agit de l&apos;élément choisi dans la boîte de dialogue Nouvelle partie ; pour en imprimer un autre, fermez cette boîte de dialogue et choisissez-le là.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="325"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Edit Players&lt;/b&gt;&lt;p&gt; Here you add and remove players. Every game is recorded for the player who played it, and the results of all players can be viewed with &lt;img source=%2&gt;&lt;b&gt;Statistics&lt;/b&gt;. The changes take effect when you press &lt;b&gt;Ok&lt;/b&gt;.</source>
        <comment>EdPlayers_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Modifier les joueurs&lt;/b&gt;&lt;p&gt; Vous ajoutez et retirez ici des joueurs. Chaque partie est enregistrée pour le joueur qui l&apos;a jouée, et les résultats de tous les joueurs peuvent être consultés avec &lt;img source=%2&gt;&lt;b&gt;Statistiques&lt;/b&gt;. Les modifications prennent effet lorsque vous appuyez sur &lt;b&gt;OK&lt;/b&gt;.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="333"/>
        <source>List of all players</source>
        <comment>EdPlayers_Dlg_Lv - ToolTip</comment>
        <translation>Liste de tous les joueurs</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="334"/>
        <source>&lt;p&gt;&lt;b&gt; Players&lt;/b&gt;&lt;p&gt; Lists all players by name. To remove a player, select it here and press &lt;img source=%1&gt;&lt;b&gt;Remove&lt;/b&gt;. The default player cannot be removed.</source>
        <comment>EdPlayers_Dlg_Lv - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Joueurs&lt;/b&gt;&lt;p&gt; Affiche tous les joueurs par ordre alphabétique. Pour retirer un joueur, sélectionnez-le ici et appuyez sur &lt;img source=%1&gt;&lt;b&gt;Retirer&lt;/b&gt;. Le joueur par défaut ne peut pas être retiré.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="340"/>
        <source>Add a new player</source>
        <comment>EdPlayers_Dlg_Add - ToolTip</comment>
        <translation>Ajouter un nouveau joueur</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="341"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Add&lt;/b&gt;&lt;p&gt; Adds a new player. You are asked to enter a name, which must differ from the names of the other players.</source>
        <comment>EdPlayers_Dlg_Add - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ajouter&lt;/b&gt;&lt;p&gt; Ajoute un nouveau joueur. On vous demande de saisir un nom, qui doit être différent de ceux des autres joueurs.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="347"/>
        <source>Remove the currently selected player</source>
        <comment>EdPlayers_Dlg_Remove - ToolTip</comment>
        <translation>Retirer le joueur sélectionné</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="348"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Remove&lt;/b&gt;&lt;p&gt; Removes the selected player, who then no longer appears in the list of players of the &lt;img source=%2&gt;&lt;b&gt;New Game&lt;/b&gt; dialog. The default player cannot be removed.</source>
        <comment>EdPlayers_Dlg_Remove - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Retirer&lt;/b&gt;&lt;p&gt; Retire le joueur sélectionné, qui n&apos;apparaît alors plus dans la liste des joueurs de la boîte de dialogue &lt;img source=%2&gt;&lt;b&gt;Nouvelle partie&lt;/b&gt;. Le joueur par défaut ne peut pas être retiré.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="355"/>
        <source>Accept all changes and close</source>
        <comment>EdPlayers_Dlg_Ok - ToolTip</comment>
        <translation>Accepter toutes les modifications et fermer</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="356"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ok&lt;/b&gt;&lt;p&gt; Accepts all changes to the list of players and closes the dialog. The player selected in the list becomes the player of the New Game dialog.</source>
        <comment>EdPlayers_Dlg_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; OK&lt;/b&gt;&lt;p&gt; Accepte toutes les modifications de la liste des joueurs et ferme la boîte de dialogue. Le joueur sélectionné dans la liste devient le joueur de la boîte de dialogue Nouvelle partie.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="362"/>
        <source>Abandon all changes and close</source>
        <comment>EdPlayers_Dlg_Cancel - ToolTip</comment>
        <translation>Abandonner toutes les modifications et fermer</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="363"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Abandons all changes and closes the dialog: players added are removed again, and players removed come back.</source>
        <comment>EdPlayers_Dlg_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Annuler&lt;/b&gt;&lt;p&gt; Abandonne toutes les modifications et ferme la boîte de dialogue : les joueurs ajoutés sont de nouveau retirés et les joueurs retirés reviennent.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="370"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Statistics&lt;/b&gt;&lt;p&gt; Shows, for each player, every game played since Quorvia was started, with every question asked and whether it was answered right. Click a column header to sort the list by that column, and click it again to reverse the order. The score reads &lt;b&gt;right/answered (questions)&lt;/b&gt;: the right answers, the answers given so far and the number of questions of the game.</source>
        <comment>Stats_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Statistiques&lt;/b&gt;&lt;p&gt; Affiche, pour chaque joueur, toutes les parties jouées depuis le démarrage de Quorvia, avec chaque question posée et si la réponse était juste. Cliquez sur un en-tête de colonne pour trier la liste selon cette colonne, puis cliquez à nouveau pour inverser l&apos;ordre. Le score se lit &lt;b&gt;justes/répondues (questions)&lt;/b&gt; : les bonnes réponses, les réponses données jusqu&apos;ici et le nombre de questions de la partie.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="379"/>
        <source>Player performance details</source>
        <comment>Stats_Dlg_Lv - ToolTip</comment>
        <translation>Détails des performances des joueurs</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="380"/>
        <source>&lt;p&gt;Shows details of the performance of all players.</source>
        <comment>Stats_Dlg_Lv - WhatsThis</comment>
        <translation>&lt;p&gt;Affiche le détail des performances de tous les joueurs.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="383"/>
        <source>Close the dialog</source>
        <comment>Stats_Dlg_Ok - ToolTip</comment>
        <translation>Fermer la boîte de dialogue</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="384"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ok&lt;/b&gt;&lt;p&gt; Closes the statistics. The results are kept while Quorvia runs, but they are not saved when it ends.</source>
        <comment>Stats_Dlg_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; OK&lt;/b&gt;&lt;p&gt; Ferme les statistiques. Les résultats sont conservés tant que Quorvia est ouvert, mais ils ne sont pas enregistrés à sa fermeture.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="392"/>
        <source>Expand all the items in the listview</source>
        <comment>Stats_Dlg_Expand - ToolTip</comment>
        <translation>Développer tous les éléments de la liste</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="393"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Expand&lt;/b&gt;&lt;p&gt; Opens every entry of the list, so that all games of every player and all answers of every game are shown.</source>
        <comment>Stats_Dlg_Expand - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Développer&lt;/b&gt;&lt;p&gt; Développe chaque entrée de la liste, de sorte que toutes les parties de chaque joueur et toutes les réponses de chaque partie s&apos;affichent.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="399"/>
        <source>Collapse all the items in the listview</source>
        <comment>StatsDlg_Collapse - ToolTip</comment>
        <translation>Réduire tous les éléments de la liste</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="400"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Collapse&lt;/b&gt;&lt;p&gt; Closes every entry of the list, so that only the players are shown. A single player or game can then be opened by clicking the sign beside it.</source>
        <comment>StatsDlg_Collapse - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Réduire&lt;/b&gt;&lt;p&gt; Réduit chaque entrée de la liste, de sorte que seuls les joueurs s&apos;affichent. Un joueur ou une partie peut ensuite être ouvert en cliquant sur le signe à côté.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="409"/>
        <source>Accept changes and close</source>
        <comment>Settings_Dlg_Ok - ToolTip</comment>
        <translation>Accepter les modifications et fermer</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="410"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ok&lt;/b&gt;&lt;p&gt; Keeps the changes made and closes the dialog. The settings are saved when you exit Quorvia.</source>
        <comment>Settings_Dlg_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; OK&lt;/b&gt;&lt;p&gt; Conserve les modifications effectuées et ferme la boîte de dialogue. Les paramètres sont enregistrés lorsque vous quittez Quorvia.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="416"/>
        <source>Abandon changes and close</source>
        <comment>Settings_Dlg_Cancel - ToolTip</comment>
        <translation>Abandonner les modifications et fermer</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="417"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Abandons the changes and closes the dialog: every setting goes back to the value it had when the dialog was opened.</source>
        <comment>Settings_Dlg_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Annuler&lt;/b&gt;&lt;p&gt; Abandonne les modifications et ferme la boîte de dialogue : chaque paramètre reprend la valeur qu&apos;il avait à l&apos;ouverture de la boîte de dialogue.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="423"/>
        <source>Set a Style for Quorvia</source>
        <comment>Settings_Dlg_Style - ToolTip</comment>
        <translation>Choisir un style pour Quorvia</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="426"/>
        <source>Set the Language used by Quorvia</source>
        <comment>Settings_Dlg_Lang - ToolTip</comment>
        <translation>Choisir la langue utilisée par Quorvia</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="429"/>
        <source>Flash button player should have clicked if they click a wrong one</source>
        <comment>Settings_Dlg_Flash - ToolTip</comment>
        <translation>Faire clignoter le carré sur lequel le joueur aurait dû cliquer s&apos;il clique sur un mauvais</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="433"/>
        <source>Play sounds at certain points during the game</source>
        <comment>Settings_Dlg_Sound - ToolTip</comment>
        <translation>Jouer des sons à certains moments de la partie</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="436"/>
        <source>Hide map items not in current level</source>
        <comment>Settings_Dlg_HideOtherMapItems - ToolTip</comment>
        <translation>Masquer les objets de la carte absents du niveau actuel</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="439"/>
        <source>Details of the current state of the game</source>
        <comment>ScoreWidg - ToolTip</comment>
        <translation>Détails de l&apos;état actuel de la partie</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="440"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Game Details&lt;/b&gt;&lt;p&gt; Shows the player, the level, the map and the feature of the current game, the score and whether the previous answer was right; at the bottom it names the item to find. The score reads &lt;b&gt;right/answered (questions)&lt;/b&gt;. The close button of this window does not close it but switches to a minimal view that shows only the question; press it again to get the full view back.</source>
        <comment>ScoreWidg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Détails de la partie&lt;/b&gt;&lt;p&gt; Affiche le joueur, le niveau, la carte et l&apos;élément de la partie en cours, le score et si la réponse précédente était juste ; en bas figure l&apos;objet à trouver. Le score se lit &lt;b&gt;justes/répondues (questions)&lt;/b&gt;. Le bouton de fermeture de cette fenêtre ne la ferme pas, mais passe à une vue réduite qui n&apos;affiche que la question ; appuyez de nouveau dessus pour retrouver la vue complète.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="450"/>
        <source>Minimal version of the game details dialog. &lt;p&gt; To restore the full game details screen click on the &lt;img source=%1&gt; tool button</source>
        <comment>ScoreWidg_Min - WhatsThis</comment>
        <translation>Version réduite de la boîte de dialogue des détails de la partie. &lt;p&gt; Pour rétablir l&apos;affichage complet des détails de la partie, cliquez sur le bouton &lt;img source=%1&gt;</translation>
    </message>
</context>
</TS>
