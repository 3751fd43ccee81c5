<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Help</name>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="42"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt;Settings. &lt;/b&gt;&lt;p&gt; Here you can specify settings that customise Quorvia, such as the style, animation of wrong answers, and sound effects. The settings made here get saved when you exit Quorvia and will be loaded automatically the next time the game starts. &lt;p&gt; &lt;hr&gt;</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt;Configuración. &lt;/b&gt;&lt;p&gt; Aquí puede indicar ajustes que personalizan Quorvia, como el estilo, la animación de las respuestas incorrectas y los efectos de sonido. Los ajustes hechos aquí se guardan al salir de Quorvia y se cargarán automáticamente la próxima vez que se inicie el juego. &lt;p&gt; &lt;hr&gt;</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="49"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Style.&lt;/b&gt; Quorvia has a new Style Engine which allows you to specify any of the styles listed here. Select a new style and watch Quorvia adopt the new &lt;em&gt;look and feel &lt;/em&gt;.</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Estilo.&lt;/b&gt; Quorvia tiene un nuevo motor de estilos que le permite elegir cualquiera de los estilos de esta lista. Seleccione un estilo nuevo y vea cómo Quorvia adopta su nuevo &lt;em&gt;aspecto &lt;/em&gt;.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="55"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Language.&lt;/b&gt; You can choose which language Quorvia should use.</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Idioma.&lt;/b&gt; Puede elegir el idioma que debe usar Quorvia.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="59"/>
        <source>&lt;p&gt;&lt;b&gt; Flash Incorrect Answers.&lt;/b&gt; When this box is checked and you click a wrong square, the square you should have clicked turns red and flashes until your next click, so that you can see where the right answer lies.</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Hacer parpadear las respuestas incorrectas.&lt;/b&gt; Si esta casilla está marcada y hace clic en un cuadrado equivocado, el cuadrado en el que debería haber hecho clic se vuelve rojo y parpadea hasta su siguiente clic, para que vea dónde está la respuesta correcta.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="65"/>
        <source>&lt;p&gt;&lt;b&gt; Use Sound Effects.&lt;/b&gt; When this box is checked, Quorvia plays sounds at certain points of the game, for instance on a right or a wrong answer. The sounds need working sound hardware.</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Usar efectos de sonido.&lt;/b&gt; Si esta casilla está marcada, Quorvia reproduce sonidos en determinados momentos de la partida, por ejemplo con una respuesta correcta o incorrecta. Los sonidos requieren un hardware de sonido que funcione.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="73"/>
        <source>&lt;p&gt;&lt;b&gt; Hide map items not in current level.&lt;/b&gt; Map items that belong only to harder levels are never asked. When this box is checked they are hidden; otherwise they are shown in yellow, and clicking one counts as a wrong answer.</source>
        <translation>&lt;p&gt;&lt;b&gt; Ocultar los objetos del mapa que no están en el nivel actual.&lt;/b&gt; Los objetos del mapa que solo pertenecen a niveles más difíciles nunca se preguntan. Si esta casilla está marcada, se ocultan; si no, se muestran en amarillo, y hacer clic en uno de ellos cuenta como respuesta incorrecta.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="84"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; New Game&lt;/b&gt;&lt;p&gt; Choose here what you want to play: a level of difficulty, a region, one of its features and the number of questions, and below them the player. Press &lt;b&gt;Ok&lt;/b&gt; to start: the map is shown and you are asked for one item after another, which you answer by clicking its square on the map.</source>
        <comment>New_Game_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Nueva partida&lt;/b&gt;&lt;p&gt; Elija aquí a qué quiere jugar: un nivel de dificultad, una región, uno de sus elementos y el número de preguntas y, debajo, el jugador. Pulse &lt;b&gt;Aceptar&lt;/b&gt; para empezar: se muestra el mapa y se le pregunta por un objeto tras otro, que usted responde haciendo clic en su cuadrado del mapa.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="92"/>
        <source>Specifies the level of difficulty</source>
        <comment>New_Game_Level - ToolTip</comment>
        <translation>Indica el nivel de dificultad</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="93"/>
        <source>&lt;p&gt;&lt;b&gt; Level&lt;/b&gt;&lt;p&gt; Choose the level of difficulty here. Each level contains all the questions of the easier levels and adds more of its own. Map items of harder levels are never asked: they are hidden on the map or shown in yellow, as set in the settings.</source>
        <comment>New_Game_Level - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Nivel&lt;/b&gt;&lt;p&gt; Elija aquí el nivel de dificultad. Cada nivel contiene todas las preguntas de los niveles más fáciles y añade otras propias. Los objetos del mapa de niveles más difíciles nunca se preguntan: según la configuración, se ocultan en el mapa o se muestran en amarillo.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="100"/>
        <source>Specifies the geographical region</source>
        <comment>New_Game_Map - ToolTip</comment>
        <translation>Indica la región geográfica</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="101"/>
        <source>&lt;p&gt; &lt;b&gt; Map &lt;/b&gt;&lt;p&gt;Specify the geographical region here.</source>
        <comment>New_Game_Map - WhatsThis</comment>
        <translation>&lt;p&gt; &lt;b&gt; Mapa &lt;/b&gt;&lt;p&gt;Indique aquí la región geográfica.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="105"/>
        <source>Specifies the geographical feature</source>
        <comment>New_Game_Feature - ToolTip</comment>
        <translation>Indica el elemento geográfico</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="106"/>
        <source>&lt;p&gt; &lt;b&gt; Feature &lt;/b&gt;&lt;p&gt; Specify the geographical feature here.</source>
        <comment>New_Game_Feature - WhatsThis</comment>
        <translation>&lt;p&gt; &lt;b&gt; Elemento &lt;/b&gt;&lt;p&gt; Indique aquí el elemento geográfico.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="110"/>
        <source>Specifies the number of questions to be posed</source>
        <comment>New_Game_Num_Q - ToolTip</comment>
        <translation>Indica el número de preguntas que se plantearán</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="111"/>
        <source>&lt;p&gt; &lt;b&gt; Number of Questions &lt;/b&gt;&lt;p&gt; Specify the number of questions you&apos;d like to be asked here.&lt;p&gt;&lt;b&gt; use Maximum &lt;/b&gt; &lt;p&gt; If the checkbox is checked, the maximum number of questions will automatically be preselected, when you change the selection in the drop down boxes above.</source>
        <comment>New_Game_Num_Q - WhatsThis</comment>
        <translation>&lt;p&gt; &lt;b&gt; Número de preguntas &lt;/b&gt;&lt;p&gt; Indique aquí cuántas preguntas quiere que se le hagan.&lt;p&gt;&lt;b&gt; usar el máximo &lt;/b&gt; &lt;p&gt; Si la casilla está marcada, se preselecciona automáticamente el número máximo de preguntas cuando cambia la selección en las listas desplegables de arriba.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="119"/>
        <source>Whether to preselect the maximum number of questions</source>
        <comment>New_Game_Num_Q_Max</comment>
        <translation>Si se preselecciona el número máximo de preguntas</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="122"/>
        <source>Opens the Level Editor, where you can create and edit your own levels</source>
        <comment>New_Game_Level_Editor - ToolTip</comment>
        <translation>Abre el editor de niveles, donde puede crear y editar sus propios niveles</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="124"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Edit Levels&lt;/b&gt;&lt;p&gt; Opens the Level Editor, where you can build levels of your own by checking the maps, features and items they should contain. Your levels are kept from one session to the next and appear in the list of levels beside the standard levels.</source>
        <comment>New_Game_Level_Editor - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Editar niveles&lt;/b&gt;&lt;p&gt; Abre el editor de niveles, donde puede crear sus propios niveles marcando los mapas, elementos y objetos que deben contener. Sus niveles se conservan de una sesión a otra y aparecen en la lista de niveles junto a los niveles estándar.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="132"/>
        <source>Print worksheets</source>
        <comment>New_Game_Worksheets - ToolTip</comment>
        <translation>Imprimir hojas de ejercicios</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="133"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Worksheet&lt;/b&gt;&lt;p&gt; Prints worksheets of the feature chosen above: a questions sheet showing the map with a numbered box at every item, and a solutions sheet that also shows all the names. Use them to practise on paper, away from the computer.</source>
        <comment>New_Game_Worksheets - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Hoja de ejercicios&lt;/b&gt;&lt;p&gt; Imprime hojas de ejercicios del elemento elegido arriba: una hoja de preguntas que muestra el mapa con un recuadro numerado en cada objeto y una hoja de soluciones que muestra además todos los nombres. Sirven para practicar sobre papel, lejos del ordenador.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="140"/>
        <source>Select the current player</source>
        <comment>New_Game_Player - ToolTip</comment>
        <translation>Seleccionar el jugador actual</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="141"/>
        <source>&lt;p&gt;&lt;b&gt; Player&lt;/b&gt;&lt;p&gt; Select the player who is going to play the new game. Every game is recorded for its player and can be viewed in the statistics. Use the &lt;b&gt;Edit Players&lt;/b&gt; button beside the list to add or remove players.</source>
        <comment>New_Game_Player - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Jugador&lt;/b&gt;&lt;p&gt; Seleccione el jugador que va a jugar la nueva partida. Cada partida se registra para su jugador y puede consultarse en las estadísticas. Use el botón &lt;b&gt;Editar jugadores&lt;/b&gt; situado junto a la lista para añadir o quitar jugadores.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="148"/>
        <source>Edit the list of players</source>
        <comment>New_Game_Edit_Players - ToolTip</comment>
        <translation>Editar la lista de jugadores</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="149"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Edit Players&lt;/b&gt;&lt;p&gt; Opens the player editor, where you can add new players and remove players you no longer need. The names are kept for the next time Quorvia starts.</source>
        <comment>New_Game_Edit_Players - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Editar jugadores&lt;/b&gt;&lt;p&gt; Abre el editor de jugadores, donde puede añadir jugadores nuevos y quitar los que ya no necesite. Los nombres se conservan para la próxima vez que se inicie Quorvia.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="156"/>
        <source>Start a new game</source>
        <comment>New_Game_Ok - ToolTip</comment>
        <translation>Empezar una nueva partida</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="157"/>
        <source>&lt;p&gt;&lt;img source=%1&gt; Start a new game based on the settings above.</source>
        <comment>New_Game_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt; Empezar una nueva partida con los ajustes de arriba.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="161"/>
        <source>Abandon any settings made and close dialog</source>
        <comment>New_Game_Cancel - ToolTip</comment>
        <translation>Descartar los ajustes realizados y cerrar el diálogo</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="162"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Closes the dialog without starting a new game. The choices made here are abandoned.</source>
        <comment>New_Game_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancelar&lt;/b&gt;&lt;p&gt; Cierra el diálogo sin empezar una nueva partida. Las elecciones hechas aquí se descartan.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="169"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Level Editor&lt;/b&gt;&lt;p&gt; Here you build levels of your own. Choose a level in the list on the left and check the maps, features and items it should contain in the list on the right. Use &lt;img source=%2&gt;&lt;b&gt;New&lt;/b&gt; to create a level, &lt;img source=%3&gt;&lt;b&gt;Save&lt;/b&gt; to keep your changes and &lt;img source=%4&gt;&lt;b&gt;Save As&lt;/b&gt; to store them under a new name.</source>
        <comment>LevEd - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Editor de niveles&lt;/b&gt;&lt;p&gt; Aquí puede crear sus propios niveles. Elija un nivel en la lista de la izquierda y marque en la lista de la derecha los mapas, elementos y objetos que debe contener. Use &lt;img source=%2&gt;&lt;b&gt;Nuevo&lt;/b&gt; para crear un nivel, &lt;img source=%3&gt;&lt;b&gt;Guardar&lt;/b&gt; para conservar los cambios y &lt;img source=%4&gt;&lt;b&gt;Guardar como&lt;/b&gt; para guardarlos con un nombre nuevo.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="178"/>
        <source>Select the Current Level</source>
        <comment>LevEd_LvLevs - ToolTip</comment>
        <translation>Seleccionar el nivel actual</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="179"/>
        <source>&lt;p&gt;&lt;b&gt; All Levels&lt;/b&gt;&lt;p&gt; Lists every level: the standard levels first, then your own levels by name. Click a level to make it the current level; its contents are shown in the list on the right. Standard levels can be saved under a new name, but they cannot be changed or deleted.</source>
        <comment>LevEd_LvLevs - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Todos los niveles&lt;/b&gt;&lt;p&gt; Muestra todos los niveles: primero los niveles estándar y después sus propios niveles por orden alfabético. Haga clic en un nivel para convertirlo en el nivel actual; su contenido aparece en la lista de la derecha. Los niveles estándar pueden guardarse con un nombre nuevo, pero no pueden modificarse ni eliminarse.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="187"/>
        <source>The contents of the Current Level</source>
        <comment>LevEd_LvFtrs - ToolTip</comment>
        <translation>El contenido del nivel actual</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="188"/>
        <source>&lt;p&gt;&lt;b&gt; Current Level&lt;/b&gt;&lt;p&gt; Shows every map, the features of each map and the items of each feature; a check mark means that the current level contains it. Click the boxes to change the level, or select several entries and use &lt;b&gt;Check&lt;/b&gt; or &lt;b&gt;Uncheck&lt;/b&gt;. At least one entry must remain checked in each list.</source>
        <comment>LevEd_LvFtrs - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Nivel actual&lt;/b&gt;&lt;p&gt; Muestra cada mapa, los elementos de cada mapa y los objetos de cada elemento; una marca indica que el nivel actual lo contiene. Haga clic en las casillas para cambiar el nivel, o seleccione varias entradas y use &lt;b&gt;Marcar&lt;/b&gt; o &lt;b&gt;Desmarcar&lt;/b&gt;. En cada lista debe quedar marcada al menos una entrada.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="196"/>
        <source>Save any modifications to the Current Level</source>
        <comment>LvEd_Save - ToolTip</comment>
        <translation>Guardar las modificaciones del nivel actual</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="197"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Save&lt;/b&gt;&lt;p&gt; Save any modifications to the current level (the one selected in the upper list), thereby overwriting the previous contents of the level. If you wish to also retain the old contents, use &lt;img source=%2&gt;&lt;b&gt;Save As&lt;/b&gt; instead.</source>
        <comment>LvEd_Save - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Guardar&lt;/b&gt;&lt;p&gt; Guarda las modificaciones del nivel actual (el seleccionado en la lista superior) y sobrescribe así el contenido anterior del nivel. Si desea conservar también el contenido anterior, use en su lugar &lt;img source=%2&gt;&lt;b&gt;Guardar como&lt;/b&gt;.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="204"/>
        <source>Save any modifications to the Current Level under a new name</source>
        <comment>LevEd_SaveAs - ToolTip</comment>
        <translation>Guardar las modificaciones del nivel actual con un nombre nuevo</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="206"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Save As&lt;/b&gt;&lt;p&gt; Saves the contents of the list on the right as a level under a new name, which you are asked to enter. If you enter the name of one of your own levels, you are asked whether to replace it. The names of the standard levels cannot be used.</source>
        <comment>LevEd_SaveAs - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Guardar como&lt;/b&gt;&lt;p&gt; Guarda el contenido de la lista de la derecha como un nivel con un nombre nuevo, que se le pide que escriba. Si escribe el nombre de uno de sus propios niveles, se le pregunta si desea reemplazarlo. No se pueden usar los nombres de los niveles estándar.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="214"/>
        <source>Create a new level</source>
        <comment>LvEd_New - ToolTip</comment>
        <translation>Crear un nivel nuevo</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="215"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; New&lt;/b&gt;&lt;p&gt; Creates a new level under a name that you are asked to enter. The new level starts with all the items of the fullest standard level, so that you can uncheck what you do not want. Up to 20 levels of your own can be created.</source>
        <comment>LvEd_New - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Nuevo&lt;/b&gt;&lt;p&gt; Crea un nivel nuevo con un nombre que se le pide que escriba. El nuevo nivel empieza con todos los objetos del nivel estándar más completo, de modo que pueda desmarcar lo que no quiera. Puede crear hasta 20 niveles propios.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="222"/>
        <source>Delete the Current Level</source>
        <comment>LvEd_Delete - ToolTip</comment>
        <translation>Eliminar el nivel actual</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="223"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Delete&lt;/b&gt;&lt;p&gt; Deletes the current level at once, without asking. Only your own levels can be deleted; the built-in standard levels cannot. If you delete a level by mistake, close the Level Editor with &lt;b&gt;Cancel&lt;/b&gt; to get it back.</source>
        <comment>LvEd_Delete - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Eliminar&lt;/b&gt;&lt;p&gt; Elimina el nivel actual de inmediato, sin preguntar. Solo pueden eliminarse sus propios niveles; los niveles estándar incorporados, no. Si elimina un nivel por error, cierre el editor de niveles con &lt;b&gt;Cancelar&lt;/b&gt; para recuperarlo.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="230"/>
        <source>Expand all the items in the rightmost listview</source>
        <comment>LvEd_Expand - ToolTip</comment>
        <translation>Expandir todos los elementos de la lista de la derecha</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="231"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Expand&lt;/b&gt;&lt;p&gt; Opens every entry in the list on the right, so that all maps, features and items are shown. Use it to see at a glance what the current level contains.</source>
        <comment>LvEd_Expand - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Expandir&lt;/b&gt;&lt;p&gt; Expande todas las entradas de la lista de la derecha, de modo que se muestran todos los mapas, elementos y objetos. Así verá de un vistazo lo que contiene el nivel actual.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="238"/>
        <source>Collapse all the items in the rightmost listview</source>
        <comment>LvEd_Collapse - ToolTip</comment>
        <translation>Contraer todos los elementos de la lista de la derecha</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="239"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Collapse&lt;/b&gt;&lt;p&gt; Closes every entry in the list on the right, so that only the maps are shown. This gives a quick overview of the maps in the level.</source>
        <comment>LvEd_Collapse - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Contraer&lt;/b&gt;&lt;p&gt; Contrae todas las entradas de la lista de la derecha, de modo que solo se muestran los mapas. Así obtiene una vista rápida de los mapas del nivel.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="245"/>
        <source>Check all &lt;b&gt;selected&lt;/b&gt; items in the rightmost listview</source>
        <comment>LvEd_Check - ToolTip</comment>
        <translation>Marcar todos los elementos &lt;b&gt;seleccionados&lt;/b&gt; de la lista de la derecha</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="247"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Check&lt;/b&gt;&lt;p&gt; Checks all &lt;b&gt;selected&lt;/b&gt; entries in the list on the right. Select several entries with the mouse while holding Shift or Ctrl, then press this button to add them all to the level at once.</source>
        <comment>LvEd_Check - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Marcar&lt;/b&gt;&lt;p&gt; Marca todas las entradas &lt;b&gt;seleccionadas&lt;/b&gt; de la lista de la derecha. Seleccione varias entradas con el ratón manteniendo pulsada la tecla Mayús o Ctrl y pulse después este botón para añadirlas todas al nivel de una vez.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="254"/>
        <source>Uncheck all &lt;b&gt;selected&lt;/b&gt; items in the rightmost listview</source>
        <comment>LvEd_UnCheck - ToolTip</comment>
        <translation>Desmarcar todos los elementos &lt;b&gt;seleccionados&lt;/b&gt; de la lista de la derecha</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="256"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Uncheck&lt;/b&gt;&lt;p&gt; Unchecks all &lt;b&gt;selected&lt;/b&gt; entries in the list on the right, which removes them from the level. At least one entry must remain checked in each list.</source>
        <comment>LvEd_UnCheck - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Desmarcar&lt;/b&gt;&lt;p&gt; Desmarca todas las entradas &lt;b&gt;seleccionadas&lt;/b&gt; de la lista de la derecha, lo que las quita del nivel. En cada lista debe quedar marcada al menos una entrada.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="263"/>
        <source>Accept all changes and close</source>
        <comment>LvEd_Ok - ToolTip</comment>
        <translation>Aceptar todos los cambios y cerrar</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="264"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ok&lt;/b&gt;&lt;p&gt; Accepts all changes and closes the Level Editor. If the current level has unsaved changes, you are first asked whether to save them.</source>
        <comment>LvEd_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Aceptar&lt;/b&gt;&lt;p&gt; Acepta todos los cambios y cierra el editor de niveles. Si el nivel actual tiene cambios sin guardar, primero se le pregunta si desea guardarlos.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="270"/>
        <source>Abandon all changes and close</source>
        <comment>LvEd_Cancel - ToolTip</comment>
        <translation>Descartar todos los cambios y cerrar</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="271"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Closes the Level Editor and abandons the changes to the list of levels: levels created since it was opened are removed, and deleted levels come back. Changes already saved into existing levels are kept.</source>
        <comment>LvEd_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancelar&lt;/b&gt;&lt;p&gt; Cierra el editor de niveles y descarta los cambios en la lista de niveles: se quitan los niveles creados desde que se abrió y vuelven los niveles eliminados. Los cambios ya guardados en niveles existentes se conservan.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="279"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Worksheets&lt;/b&gt;&lt;p&gt; Prints worksheets of the feature named at the top. Choose the sheets you want, the questions sheet, the solutions sheet or both, then press &lt;b&gt;Print&lt;/b&gt;; the print dialog opens for each sheet.</source>
        <comment>Ws_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Hojas de ejercicios&lt;/b&gt;&lt;p&gt; Imprime hojas de ejercicios del elemento indicado arriba. Elija las hojas que desee, la de preguntas, la de soluciones o ambas, y pulse &lt;b&gt;Imprimir&lt;/b&gt;; el diálogo de impresión se abre para cada hoja.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="286"/>
        <source>Accept and Print now</source>
        <comment>Ws_Dlg_Print - ToolTip</comment>
        <translation>Aceptar e imprimir ahora</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="287"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Print&lt;/b&gt;&lt;p&gt; Prints the selected sheets now. The print dialog opens for each sheet in turn, so that you can choose the printer; cancelling it skips that sheet only.</source>
        <comment>Ws_Dlg_Print - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Imprimir&lt;/b&gt;&lt;p&gt; Imprime ahora las hojas elegidas. El diálogo de impresión se abre para cada hoja por turno, para que pueda elegir la impresora; si lo cancela, solo se omite esa hoja.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="294"/>
        <source>Abandon changes and close</source>
        <comment>Ws_Dlg_Cancel - ToolTip</comment>
        <translation>Descartar los cambios y cerrar</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="295"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Closes the dialog without printing anything. Worksheets can be printed at any time from the New Game dialog.</source>
        <comment>Ws_Dlg_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancelar&lt;/b&gt;&lt;p&gt; Cierra el diálogo sin imprimir nada. Las hojas de ejercicios pueden imprimirse en cualquier momento desde el diálogo Nueva partida.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="301"/>
        <source>Include questions sheet</source>
        <comment>Ws_Dlg_Questions - ToolTip</comment>
        <translation>Incluir la hoja de preguntas</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="302"/>
        <source>&lt;p&gt;&lt;b&gt; Questions&lt;/b&gt;&lt;p&gt; Prints a questions sheet: the map with a numbered box at every item, but without any names. Write the names beside the numbers to test yourself.</source>
        <comment>Ws_Dlg_Questions - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Preguntas&lt;/b&gt;&lt;p&gt; Imprime una hoja de preguntas: el mapa con un recuadro numerado en cada objeto, pero sin ningún nombre. Escriba los nombres junto a los números para ponerse a prueba.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="308"/>
        <source>Include solutions sheet</source>
        <comment>Ws_Dlg_Solutions - ToolTip</comment>
        <translation>Incluir la hoja de soluciones</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="309"/>
        <source>&lt;p&gt;&lt;b&gt; Solutions&lt;/b&gt;&lt;p&gt; Prints a solutions sheet: the same map and numbers as on the questions sheet, together with the names of all items. Use it to check the answers written on the questions sheet.</source>
        <comment>Ws_Dlg_Solutions - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Soluciones&lt;/b&gt;&lt;p&gt; Imprime una hoja de soluciones: el mismo mapa y los mismos números que en la hoja de preguntas, junto con los nombres de todos los objetos. Sirve para comprobar las respuestas escritas en la hoja de preguntas.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="316"/>
        <source>Feature that will be printed</source>
        <comment>Ws_Dlg_FtrLab - ToolTip</comment>
        <translation>El elemento que se imprimirá</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="317"/>
        <source>&lt;p&gt;&lt;b&gt; Feature&lt;/b&gt;&lt;p&gt; The map, the feature and the level of the sheets to be printed. It is the feature chosen in the New Game dialog; to print another one, close this dialog and choose it there.</source>
        <comment>Ws_Dlg_FtrLab - </comment>
        <translation>&lt;p&gt;&lt;b&gt; Elemento&lt;/b&gt;&lt;p&gt; El mapa, el elemento y el nivel de las hojas que se imprimirán. Es el elemento elegido en el diálogo Nueva partida; para imprimir otro, cierre este diálogo y elíjalo allí.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="325"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Edit Players&lt;/b&gt;&lt;p&gt; Here you add and remove players. Every game is recorded for the player who played it, and the results of all players can be viewed with &lt;img source=%2&gt;&lt;b&gt;Statistics&lt;/b&gt;. The changes take effect when you press &lt;b&gt;Ok&lt;/b&gt;.</source>
        <comment>EdPlayers_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Editar jugadores&lt;/b&gt;&lt;p&gt; Aquí puede añadir y quitar jugadores. Cada partida se registra para el jugador que la jugó, y los resultados de todos los jugadores pueden consultarse con &lt;img source=%2&gt;&lt;b&gt;Estadísticas&lt;/b&gt;. Los cambios se aplican cuando pulsa &lt;b&gt;Aceptar&lt;/b&gt;.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="333"/>
        <source>List of all players</source>
        <comment>EdPlayers_Dlg_Lv - ToolTip</comment>
        <translation>Lista de todos los jugadores</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="334"/>
        <source>&lt;p&gt;&lt;b&gt; Players&lt;/b&gt;&lt;p&gt; Lists all players by name. To remove a player, select it here and press &lt;img source=%1&gt;&lt;b&gt;Remove&lt;/b&gt;. The default player cannot be removed.</source>
        <comment>EdPlayers_Dlg_Lv - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Jugadores&lt;/b&gt;&lt;p&gt; Muestra todos los jugadores por orden alfabético. Para quitar un jugador, selecciónelo aquí y pulse &lt;img source=%1&gt;&lt;b&gt;Quitar&lt;/b&gt;. El jugador predeterminado no puede quitarse.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="340"/>
        <source>Add a new player</source>
        <comment>EdPlayers_Dlg_Add - ToolTip</comment>
        <translation>Añadir un jugador nuevo</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="341"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Add&lt;/b&gt;&lt;p&gt; Adds a new player. You are asked to enter a name, which must differ from the names of the other players.</source>
        <comment>EdPlayers_Dlg_Add - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Añadir&lt;/b&gt;&lt;p&gt; Añade un jugador nuevo. Se le pide que escriba un nombre, que debe ser distinto de los nombres de los demás jugadores.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="347"/>
        <source>Remove the currently selected player</source>
        <comment>EdPlayers_Dlg_Remove - ToolTip</comment>
        <translation>Quitar el jugador seleccionado</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="348"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Remove&lt;/b&gt;&lt;p&gt; Removes the selected player, who then no longer appears in the list of players of the &lt;img source=%2&gt;&lt;b&gt;New Game&lt;/b&gt; dialog. The default player cannot be removed.</source>
        <comment>EdPlayers_Dlg_Remove - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Quitar&lt;/b&gt;&lt;p&gt; Quita el jugador seleccionado, que deja de aparecer en la lista de jugadores del diálogo &lt;img source=%2&gt;&lt;b&gt;Nueva partida&lt;/b&gt;. El jugador predeterminado no puede quitarse.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="355"/>
        <source>Accept all changes and close</source>
        <comment>EdPlayers_Dlg_Ok - ToolTip</comment>
        <translation>Aceptar todos los cambios y cerrar</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="356"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ok&lt;/b&gt;&lt;p&gt; Accepts all changes to the list of players and closes the dialog. The player selected in the list becomes the player of the New Game dialog.</source>
        <comment>EdPlayers_Dlg_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Aceptar&lt;/b&gt;&lt;p&gt; Acepta todos los cambios en la lista de jugadores y cierra el diálogo. El jugador seleccionado en la lista pasa a ser el jugador del diálogo Nueva partida.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="362"/>
        <source>Abandon all changes and close</source>
        <comment>EdPlayers_Dlg_Cancel - ToolTip</comment>
        <translation>Descartar todos los cambios y cerrar</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="363"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Abandons all changes and closes the dialog: players added are removed again, and players removed come back.</source>
        <comment>EdPlayers_Dlg_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancelar&lt;/b&gt;&lt;p&gt; Descarta todos los cambios y cierra el diálogo: los jugadores añadidos se quitan de nuevo y los jugadores quitados vuelven.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="370"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Statistics&lt;/b&gt;&lt;p&gt; Shows, for each player, every game played since Quorvia was started, with every question asked and whether it was answered right. Click a column header to sort the list by that column, and click it again to reverse the order. The score reads &lt;b&gt;right/answered (questions)&lt;/b&gt;: the right answers, the answers given so far and the number of questions of the game.</source>
        <comment>Stats_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Estadísticas&lt;/b&gt;&lt;p&gt; Muestra, para cada jugador, todas las partidas jugadas desde que se inició Quorvia, con cada pregunta planteada y si se respondió bien. Haga clic en el encabezado de una columna para ordenar la lista por esa columna y vuelva a hacer clic para invertir el orden. La puntuación se lee &lt;b&gt;aciertos/respondidas (preguntas)&lt;/b&gt;: las respuestas correctas, las respuestas dadas hasta ahora y el número de preguntas de la partida.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="379"/>
        <source>Player performance details</source>
        <comment>Stats_Dlg_Lv - ToolTip</comment>
        <translation>Detalles del rendimiento de los jugadores</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="380"/>
        <source>&lt;p&gt;Shows details of the performance of all players.</source>
        <comment>Stats_Dlg_Lv - WhatsThis</comment>
        <translation>&lt;p&gt;Muestra los detalles del rendimiento de todos los jugadores.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="383"/>
        <source>Close the dialog</source>
        <comment>Stats_Dlg_Ok - ToolTip</comment>
        <translation>Cerrar el diálogo</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="384"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ok&lt;/b&gt;&lt;p&gt; Closes the statistics. The results are kept while Quorvia runs, but they are not saved when it ends.</source>
        <comment>Stats_Dlg_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Aceptar&lt;/b&gt;&lt;p&gt; Cierra las estadísticas. Los resultados se conservan mientras Quorvia está en marcha, pero no se guardan al salir.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="392"/>
        <source>Expand all the items in the listview</source>
        <comment>Stats_Dlg_Expand - ToolTip</comment>
        <translation>Expandir todos los elementos de la lista</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="393"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Expand&lt;/b&gt;&lt;p&gt; Opens every entry of the list, so that all games of every player and all answers of every game are shown.</source>
        <comment>Stats_Dlg_Expand - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Expandir&lt;/b&gt;&lt;p&gt; Expande todas las entradas de la lista, de modo que se muestran todas las partidas de cada jugador y todas las respuestas de cada partida.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="399"/>
        <source>Collapse all the items in the listview</source>
        <comment>StatsDlg_Collapse - ToolTip</comment>
        <translation>Contraer todos los elementos de la lista</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="400"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Collapse&lt;/b&gt;&lt;p&gt; Closes every entry of the list, so that only the players are shown. A single player or game can then be opened by clicking the sign beside it.</source>
        <comment>StatsDlg_Collapse - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Contraer&lt;/b&gt;&lt;p&gt; Contrae todas las entradas de la lista, de modo que solo se muestran los jugadores. Después puede abrir un jugador o una partida haciendo clic en el signo que tiene al lado.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="409"/>
        <source>Accept changes and close</source>
        <comment>Settings_Dlg_Ok - ToolTip</comment>
        <translation>Aceptar los cambios y cerrar</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="410"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ok&lt;/b&gt;&lt;p&gt; Keeps the changes made and closes the dialog. The settings are saved when you exit Quorvia.</source>
        <comment>Settings_Dlg_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Aceptar&lt;/b&gt;&lt;p&gt; Conserva los cambios realizados y cierra el diálogo. La configuración se guarda al salir de Quorvia.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="416"/>
        <source>Abandon changes and close</source>
        <comment>Settings_Dlg_Cancel - ToolTip</comment>
        <translation>Descartar los cambios y cerrar</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="417"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Abandons the changes and closes the dialog: every setting goes back to the value it had when the dialog was opened.</source>
        <comment>Settings_Dlg_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancelar&lt;/b&gt;&lt;p&gt; Descarta los cambios y cierra el diálogo: cada ajuste vuelve al valor que tenía cuando se abrió el diálogo.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="423"/>
        <source>Set a Style for Quorvia</source>
        <comment>Settings_Dlg_Style - ToolTip</comment>
        <translation>Elegir un estilo para Quorvia</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="426"/>
        <source>Set the Language used by Quorvia</source>
        <comment>Settings_Dlg_Lang - ToolTip</comment>
        <translation>Elegir el idioma que usa Quorvia</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="429"/>
        <source>Flash button player should have clicked if they click a wrong one</source>
        <comment>Settings_Dlg_Flash - ToolTip</comment>
        <translation>Hacer parpadear el cuadrado que el jugador debería haber pulsado si pulsa uno equivocado</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="433"/>
        <source>Play sounds at certain points during the game</source>
        <comment>Settings_Dlg_Sound - ToolTip</comment>
        <translation>Reproducir sonidos en determinados momentos de la partida</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="436"/>
        <source>Hide map items not in current level</source>
        <comment>Settings_Dlg_HideOtherMapItems - ToolTip</comment>
        <translation>Ocultar los objetos del mapa que no están en el nivel actual</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="439"/>
        <source>Details of the current state of the game</source>
        <comment>ScoreWidg - ToolTip</comment>
        <translation>Detalles del estado actual de la partida</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="440"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Game Details&lt;/b&gt;&lt;p&gt; Shows the player, the level, the map and the feature of the current game, the score and whether the previous answer was right; at the bottom it names the item to find. The score reads &lt;b&gt;right/answered (questions)&lt;/b&gt;. The close button of this window does not close it but switches to a minimal view that shows only the question; press it again to get the full view back.</source>
        <comment>ScoreWidg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Detalles de la partida&lt;/b&gt;&lt;p&gt; Muestra el jugador, el nivel, el mapa y el elemento de la partida actual, la puntuación y si la respuesta anterior fue correcta; abajo indica el objeto que hay que encontrar. La puntuación se lee &lt;b&gt;aciertos/respondidas (preguntas)&lt;/b&gt;. El botón de cierre de esta ventana no la cierra, sino que cambia a una vista mínima que solo muestra la pregunta; púlselo de nuevo para recuperar la vista completa.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="450"/>
        <source>Minimal version of the game details dialog. &lt;p&gt; To restore the full game details screen click on the &lt;img source=%1&gt; tool button</source>
        <comment>ScoreWidg_Min - WhatsThis</comment>
        <translation>Versión mínima del diálogo de detalles de la partida. &lt;p&gt; Para restaurar la pantalla completa de detalles de la partida, haga clic en el botón &lt;img source=%1&gt;</translation>
    </message>
</context>
</TS>
