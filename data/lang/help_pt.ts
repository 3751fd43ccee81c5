<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>Help</name>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="42"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt;Settings. &lt;/b&gt;&lt;p&gt; Here you can specify settings that customise Quorvia, such as the style, animation of wrong answers, and sound effects. The settings made here get saved when you exit Quorvia and will be loaded automatically the next time the game starts. &lt;p&gt; &lt;hr&gt;</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt;Definições. &lt;/b&gt;&lt;p&gt; Aqui pode indicar definições que personalizam o Quorvia, como o estilo, a animação das respostas erradas e os efeitos sonoros. As definições feitas aqui são guardadas quando sai do Quorvia e serão carregadas automaticamente da próxima vez que o jogo for iniciado. &lt;p&gt; &lt;hr&gt;</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="49"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Style.&lt;/b&gt; Quorvia has a new Style Engine which allows you to specify any of the styles listed here. Select a new style and watch Quorvia adopt the new &lt;em&gt;look and feel &lt;/em&gt;.</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Estilo.&lt;/b&gt; O Quorvia tem um novo motor de estilos que lhe permite escolher qualquer um dos estilos aqui indicados. Selecione um novo estilo e veja o Quorvia adotar o novo &lt;em&gt;aspeto &lt;/em&gt;.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="55"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Language.&lt;/b&gt; You can choose which language Quorvia should use.</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Idioma.&lt;/b&gt; Pode escolher o idioma que o Quorvia deve usar.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="59"/>
        <source>&lt;p&gt;&lt;b&gt; Flash Incorrect Answers.&lt;/b&gt; When this box is checked and you click a wrong square, the square you should have clicked turns red and flashes until your next click, so that you can see where the right answer lies.</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Fazer piscar as respostas erradas.&lt;/b&gt; Se esta caixa estiver assinalada e clicar num quadrado errado, o quadrado em que devia ter clicado fica vermelho e pisca até ao seu clique seguinte, para que veja onde está a resposta certa.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="65"/>
        <source>&lt;p&gt;&lt;b&gt; Use Sound Effects.&lt;/b&gt; When this box is checked, Quorvia plays sounds at certain points of the game, for instance on a right or a wrong answer. The sounds need working sound hardware.</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Usar efeitos sonoros.&lt;/b&gt; Se esta caixa estiver assinalada, o Quorvia reproduz sons em certos momentos do jogo, por exemplo numa resposta certa ou errada. Os sons precisam de hardware de som em funcionamento.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="73"/>
        <source>&lt;p&gt;&lt;b&gt; Hide map items not in current level.&lt;/b&gt; Map items that belong only to harder levels are never asked. When this box is checked they are hidden; otherwise they are shown in yellow, and clicking one counts as a wrong answer.</source>
        <translation>&lt;p&gt;&lt;b&gt; Ocultar os objetos do mapa que não estão no nível atual.&lt;/b&gt; Os objetos do mapa que só pertencem a níveis mais difíceis nunca são perguntados. Se esta caixa estiver assinalada, ficam ocultos; caso contrário, aparecem a amarelo, e clicar num deles conta como resposta errada.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="84"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; New Game&lt;/b&gt;&lt;p&gt; Choose here what you want to play: a level of difficulty, a region, one of its features and the number of questions, and below them the player. Press &lt;b&gt;Ok&lt;/b&gt; to start: the map is shown and you are asked for one item after another, which you answer by clicking its square on the map.</source>
        <comment>New_Game_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Novo jogo&lt;/b&gt;&lt;p&gt; Escolha aqui o que quer jogar: um nível de dificuldade, uma região, um dos seus elementos e o número de perguntas e, por baixo, o jogador. Carregue em &lt;b&gt;OK&lt;/b&gt; para começar: o mapa é apresentado e é-lhe pedido um objeto após outro, aos quais responde clicando no respetivo quadrado do mapa.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="92"/>
        <source>Specifies the level of difficulty</source>
        <comment>New_Game_Level - ToolTip</comment>
        <translation>Indica o nível de dificuldade</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="93"/>
        <source>&lt;p&gt;&lt;b&gt; Level&lt;/b&gt;&lt;p&gt; Choose the level of difficulty here. Each level contains all the questions of the easier levels and adds more of its own. Map items of harder levels are never asked: they are hidden on the map or shown in yellow, as set in the settings.</source>
        <comment>New_Game_Level - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Nível&lt;/b&gt;&lt;p&gt; Escolha aqui o nível de dificuldade. Cada nível contém todas as perguntas dos níveis mais fáceis e acrescenta outras próprias. Os objetos do mapa de níveis mais difíceis nunca são perguntados: conforme as definições, ficam ocultos no mapa ou aparecem a amarelo.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="100"/>
        <source>Specifies the geographical region</source>
        <comment>New_Game_Map - ToolTip</comment>
        <translation>Indica a região geográfica</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="101"/>
        <source>&lt;p&gt; &lt;b&gt; Map &lt;/b&gt;&lt;p&gt;Specify the geographical region here.</source>
        <comment>New_Game_Map - WhatsThis</comment>
        <translation>&lt;p&gt; &lt;b&gt; Mapa &lt;/b&gt;&lt;p&gt;Indique aqui a região geográfica.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="105"/>
        <source>Specifies the geographical feature</source>
        <comment>New_Game_Feature - ToolTip</comment>
        <translation>Indica o elemento geográfico</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="106"/>
        <source>&lt;p&gt; &lt;b&gt; Feature &lt;/b&gt;&lt;p&gt; Specify the geographical feature here.</source>
        <comment>New_Game_Feature - WhatsThis</comment>
        <translation>&lt;p&gt; &lt;b&gt; Elemento &lt;/b&gt;&lt;p&gt; Indique aqui o elemento geográfico.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="110"/>
        <source>Specifies the number of questions to be posed</source>
        <comment>New_Game_Num_Q - ToolTip</comment>
        <translation>Indica o número de perguntas a colocar</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="111"/>
        <source>&lt;p&gt; &lt;b&gt; Number of Questions &lt;/b&gt;&lt;p&gt; Specify the number of questions you&apos;d like to be asked here.&lt;p&gt;&lt;b&gt; use Maximum &lt;/b&gt; &lt;p&gt; If the checkbox is checked, the maximum number of questions will automatically be preselected, when you change the selection in the drop down boxes above.</source>
        <comment>New_Game_Num_Q - WhatsThis</comment>
        <translation>&lt;p&gt; &lt;b&gt; Número de perguntas &lt;/b&gt;&lt;p&gt; Indique aqui quantas perguntas quer que lhe sejam feitas.&lt;p&gt;&lt;b&gt; usar o máximo &lt;/b&gt; &lt;p&gt; Se a caixa estiver assinalada, o número máximo de perguntas é pré-selecionado automaticamente quando altera a seleção nas listas pendentes acima.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="119"/>
        <source>Whether to preselect the maximum number of questions</source>
        <comment>New_Game_Num_Q_Max</comment>
        <translation>Se o número máximo de perguntas é pré-selecionado</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="122"/>
        <source>Opens the Level Editor, where you can create and edit your own levels</source>
        <comment>New_Game_Level_Editor - ToolTip</comment>
        <translation>Abre o editor de níveis, onde pode criar e editar os seus próprios níveis</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="124"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Edit Levels&lt;/b&gt;&lt;p&gt; Opens the Level Editor, where you can build levels of your own by checking the maps, features and items they should contain. Your levels are kept from one session to the next and appear in the list of levels beside the standard levels.</source>
        <comment>New_Game_Level_Editor - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Editar níveis&lt;/b&gt;&lt;p&gt; Abre o editor de níveis, onde pode criar os seus próprios níveis assinalando os mapas, elementos e objetos que devem conter. Os seus níveis são guardados de uma sessão para a outra e aparecem na lista de níveis ao lado dos níveis padrão.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="132"/>
        <source>Print worksheets</source>
        <comment>New_Game_Worksheets - ToolTip</comment>
        <translation>Imprimir fichas de trabalho</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="133"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Worksheet&lt;/b&gt;&lt;p&gt; Prints worksheets of the feature chosen above: a questions sheet showing the map with a numbered box at every item, and a solutions sheet that also shows all the names. Use them to practise on paper, away from the computer.</source>
        <comment>New_Game_Worksheets - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ficha de trabalho&lt;/b&gt;&lt;p&gt; Imprime fichas de trabalho do elemento escolhido acima: uma folha de perguntas que mostra o mapa com uma caixa numerada em cada objeto e uma folha de soluções que mostra também todos os nomes. Permitem praticar em papel, longe do computador.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="140"/>
        <source>Select the current player</source>
        <comment>New_Game_Player - ToolTip</comment>
        <translation>Selecionar o jogador atual</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="141"/>
        <source>&lt;p&gt;&lt;b&gt; Player&lt;/b&gt;&lt;p&gt; Select the player who is going to play the new game. Every game is recorded for its player and can be viewed in the statistics. Use the &lt;b&gt;Edit Players&lt;/b&gt; button beside the list to add or remove players.</source>
        <comment>New_Game_Player - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Jogador&lt;/b&gt;&lt;p&gt; Selecione o jogador que vai jogar o novo jogo. Cada jogo fica registado para o seu jogador e pode ser consultado nas estatísticas. Utilize o botão &lt;b&gt;Editar jogadores&lt;/b&gt; ao lado da lista para adicionar ou remover jogadores.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="148"/>
        <source>Edit the list of players</source>
        <comment>New_Game_Edit_Players - ToolTip</comment>
        <translation>Editar a lista de jogadores</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="149"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Edit Players&lt;/b&gt;&lt;p&gt; Opens the player editor, where you can add new players and remove players you no longer need. The names are kept for the next time Quorvia starts.</source>
        <comment>New_Game_Edit_Players - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Editar jogadores&lt;/b&gt;&lt;p&gt; Abre o editor de jogadores, onde pode adicionar novos jogadores e remover os que já não são necessários. Os nomes são guardados para a próxima vez que o Quorvia for iniciado.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="156"/>
        <source>Start a new game</source>
        <comment>New_Game_Ok - ToolTip</comment>
        <translation>Começar um novo jogo</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="157"/>
        <source>&lt;p&gt;&lt;img source=%1&gt; Start a new game based on the settings above.</source>
        <comment>New_Game_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt; Começar um novo jogo com as definições acima.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="161"/>
        <source>Abandon any settings made and close dialog</source>
        <comment>New_Game_Cancel - ToolTip</comment>
        <translation>Descartar as definições feitas e fechar a caixa de diálogo</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="162"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Closes the dialog without starting a new game. The choices made here are abandoned.</source>
        <comment>New_Game_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancelar&lt;/b&gt;&lt;p&gt; Fecha a caixa de diálogo sem começar um novo jogo. As escolhas feitas aqui são descartadas.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="169"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Level Editor&lt;/b&gt;&lt;p&gt; Here you build levels of your own. Choose a level in the list on the left and check the maps, features and items it should contain in the list on the right. Use &lt;img source=%2&gt;&lt;b&gt;New&lt;/b&gt; to create a level, &lt;img source=%3&gt;&lt;b&gt;Save&lt;/b&gt; to keep your changes and &lt;img source=%4&gt;&lt;b&gt;Save As&lt;/b&gt; to store them under a new name.</source>
        <comment>LevEd - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Editor de níveis&lt;/b&gt;&lt;p&gt; Aqui pode criar os seus próprios níveis. Escolha um nível na lista da esquerda e assinale na lista da direita os mapas, elementos e objetos que deve conter. Utilize &lt;img source=%2&gt;&lt;b&gt;Novo&lt;/b&gt; para criar um nível, &lt;img source=%3&gt;&lt;b&gt;Guardar&lt;/b&gt; para manter as alterações e &lt;img source=%4&gt;&lt;b&gt;Guardar como&lt;/b&gt; para as guardar com um novo nome.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="178"/>
        <source>Select the Current Level</source>
        <comment>LevEd_LvLevs - ToolTip</comment>
        <translation>Selecionar o nível atual</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="179"/>
        <source>&lt;p&gt;&lt;b&gt; All Levels&lt;/b&gt;&lt;p&gt; Lists every level: the standard levels first, then your own levels by name. Click a level to make it the current level; its contents are shown in the list on the right. Standard levels can be saved under a new name, but they cannot be changed or deleted.</source>
        <comment>LevEd_LvLevs - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Todos os níveis&lt;/b&gt;&lt;p&gt; Mostra todos os níveis: primeiro os níveis padrão e depois os seus próprios níveis por ordem alfabética. Clique num nível para o tornar o nível atual; o seu conteúdo aparece na lista da direita. Os níveis padrão podem ser guardados com um novo nome, mas não podem ser alterados nem eliminados.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="187"/>
        <source>The contents of the Current Level</source>
        <comment>LevEd_LvFtrs - ToolTip</comment>
        <translation>O conteúdo do nível atual</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="188"/>
        <source>&lt;p&gt;&lt;b&gt; Current Level&lt;/b&gt;&lt;p&gt; Shows every map, the features of each map and the items of each feature; a check mark means that the current level contains it. Click the boxes to change the level, or select several entries and use &lt;b&gt;Check&lt;/b&gt; or &lt;b&gt;Uncheck&lt;/b&gt;. At least one entry must remain checked in each list.</source>
        <comment>LevEd_LvFtrs - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Nível atual&lt;/b&gt;&lt;p&gt; Mostra cada mapa, os elementos de cada mapa e os objetos de cada elemento; um visto significa que o nível atual o contém. Clique nas caixas para alterar o nível, ou selecione várias entradas e utilize &lt;b&gt;Marcar&lt;/b&gt; ou &lt;b&gt;Desmarcar&lt;/b&gt;. Em cada lista tem de ficar assinalada pelo menos uma entrada.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="196"/>
        <source>Save any modifications to the Current Level</source>
        <comment>LvEd_Save - ToolTip</comment>
        <translation>Guardar as alterações ao nível atual</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="197"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Save&lt;/b&gt;&lt;p&gt; Save any modifications to the current level (the one selected in the upper list), thereby overwriting the previous contents of the level. If you wish to also retain the old contents, use &lt;img source=%2&gt;&lt;b&gt;Save As&lt;/b&gt; instead.</source>
        <comment>LvEd_Save - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Guardar&lt;/b&gt;&lt;p&gt; Guarda as alterações ao nível atual (o selecionado na lista superior), substituindo assim o conteúdo anterior do nível. Se quiser manter também o conteúdo antigo, utilize antes &lt;img source=%2&gt;&lt;b&gt;Guardar como&lt;/b&gt;.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="204"/>
        <source>Save any modifications to the Current Level under a new name</source>
        <comment>LevEd_SaveAs - ToolTip</comment>
        <translation>Guardar as alterações ao nível atual com um novo nome</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="206"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Save As&lt;/b&gt;&lt;p&gt; Saves the contents of the list on the right as a level under a new name, which you are asked to enter. If you enter the name of one of your own levels, you are asked whether to replace it. The names of the standard levels cannot be used.</source>
        <comment>LevEd_SaveAs - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Guardar como&lt;/b&gt;&lt;p&gt; Guarda o conteúdo da lista da direita como um nível com um novo nome, que lhe é pedido. Se introduzir o nome de um dos seus próprios níveis, é-lhe perguntado se o quer substituir. Os nomes dos níveis padrão não podem ser usados.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="214"/>
        <source>Create a new level</source>
        <comment>LvEd_New - ToolTip</comment>
        <translation>Criar um novo nível</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="215"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; New&lt;/b&gt;&lt;p&gt; Creates a new level under a name that you are asked to enter. The new level starts with all the items of the fullest standard level, so that you can uncheck what you do not want. Up to 20 levels of your own can be created.</source>
        <comment>LvEd_New - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Novo&lt;/b&gt;&lt;p&gt; Cria um novo nível com um nome que lhe é pedido. O novo nível começa com todos os objetos do nível padrão mais completo, para que possa desmarcar o que não quiser. Pode criar até 20 níveis próprios.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="222"/>
        <source>Delete the Current Level</source>
        <comment>LvEd_Delete - ToolTip</comment>
        <translation>Eliminar o nível atual</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="223"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Delete&lt;/b&gt;&lt;p&gt; Deletes the current level at once, without asking. Only your own levels can be deleted; the built-in standard levels cannot. If you delete a level by mistake, close the Level Editor with &lt;b&gt;Cancel&lt;/b&gt; to get it back.</source>
        <comment>LvEd_Delete - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Eliminar&lt;/b&gt;&lt;p&gt; Elimina imediatamente o nível atual, sem perguntar. Só os seus próprios níveis podem ser eliminados; os níveis padrão incorporados não. Se eliminar um nível por engano, feche o editor de níveis com &lt;b&gt;Cancelar&lt;/b&gt; para o recuperar.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="230"/>
        <source>Expand all the items in the rightmost listview</source>
        <comment>LvEd_Expand - ToolTip</comment>
        <translation>Expandir todos os elementos da lista da direita</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="231"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Expand&lt;/b&gt;&lt;p&gt; Opens every entry in the list on the right, so that all maps, features and items are shown. Use it to see at a glance what the current level contains.</source>
        <comment>LvEd_Expand - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Expandir&lt;/b&gt;&lt;p&gt; Expande todas as entradas da lista da direita, de modo que são mostrados todos os mapas, elementos e objetos. Assim vê num relance o que o nível atual contém.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="238"/>
        <source>Collapse all the items in the rightmost listview</source>
        <comment>LvEd_Collapse - ToolTip</comment>
        <translation>Recolher todos os elementos da lista da direita</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="239"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Collapse&lt;/b&gt;&lt;p&gt; Closes every entry in the list on the right, so that only the maps are shown. This gives a quick overview of the maps in the level.</source>
        <comment>LvEd_Collapse - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Recolher&lt;/b&gt;&lt;p&gt; Recolhe todas as entradas da lista da direita, de modo que só são mostrados os mapas. Assim obtém uma visão rápida dos mapas do nível.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="245"/>
        <source>Check all &lt;b&gt;selected&lt;/b&gt; items in the rightmost listview</source>
        <comment>LvEd_Check - ToolTip</comment>
        <translation>Marcar todos os elementos &lt;b&gt;selecionados&lt;/b&gt; da lista da direita</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="247"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Check&lt;/b&gt;&lt;p&gt; Checks all &lt;b&gt;selected&lt;/b&gt; entries in the list on the right. Select several entries with the mouse while holding Shift or Ctrl, then press this button to add them all to the level at once.</source>
        <comment>LvEd_Check - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Marcar&lt;/b&gt;&lt;p&gt; Assinala todas as entradas &lt;b&gt;selecionadas&lt;/b&gt; da lista da direita. Selecione várias entradas com o rato mantendo premida a tecla Shift ou Ctrl e carregue depois neste botão para as acrescentar todas ao nível de uma só vez.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="254"/>
        <source>Uncheck all &lt;b&gt;selected&lt;/b&gt; items in the rightmost listview</source>
        <comment>LvEd_UnCheck - ToolTip</comment>
        <translation>Desmarcar todos os elementos &lt;b&gt;selecionados&lt;/b&gt; da lista da direita</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="256"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Uncheck&lt;/b&gt;&lt;p&gt; Unchecks all &lt;b&gt;selected&lt;/b&gt; entries in the list on the right, which removes them from the level. At least one entry must remain checked in each list.</source>
        <comment>LvEd_UnCheck - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Desmarcar&lt;/b&gt;&lt;p&gt; Desmarca todas as entradas &lt;b&gt;selecionadas&lt;/b&gt; da lista da direita, o que as retira do nível. Em cada lista tem de ficar assinalada pelo menos uma entrada.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="263"/>
        <source>Accept all changes and close</source>
        <comment>LvEd_Ok - ToolTip</comment>
        <translation>Aceitar todas as alterações e fechar</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="264"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ok&lt;/b&gt;&lt;p&gt; Accepts all changes and closes the Level Editor. If the current level has unsaved changes, you are first asked whether to save them.</source>
        <comment>LvEd_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; OK&lt;/b&gt;&lt;p&gt; Aceita todas as alterações e fecha o editor de níveis. Se o nível atual tiver alterações por guardar, é-lhe perguntado primeiro se as quer guardar.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="270"/>
        <source>Abandon all changes and close</source>
        <comment>LvEd_Cancel - ToolTip</comment>
        <translation>Descartar todas as alterações e fechar</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="271"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Closes the Level Editor and abandons the changes to the list of levels: levels created since it was opened are removed, and deleted levels come back. Changes already saved into existing levels are kept.</source>
        <comment>LvEd_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancelar&lt;/b&gt;&lt;p&gt; Fecha o editor de níveis e descarta as alterações à lista de níveis: os níveis criados desde que foi aberto são removidos e os níveis eliminados voltam. As alterações já guardadas em níveis existentes mantêm-se.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="279"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Worksheets&lt;/b&gt;&lt;p&gt; Prints worksheets of the feature named at the top. Choose the sheets you want, the questions sheet, the solutions sheet or both, then press &lt;b&gt;Print&lt;/b&gt;; the print dialog opens for each sheet.</source>
        <comment>Ws_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Fichas de trabalho&lt;/b&gt;&lt;p&gt; Imprime fichas de trabalho do elemento indicado no topo. Escolha as folhas que quer, a folha de perguntas, a folha de soluções ou ambas, e carregue em &lt;b&gt;Imprimir&lt;/b&gt;; a caixa de diálogo de impressão abre-se para cada folha.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="286"/>
        <source>Accept and Print now</source>
        <comment>Ws_Dlg_Print - ToolTip</comment>
        <translation>Aceitar e imprimir agora</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="287"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Print&lt;/b&gt;&lt;p&gt; Prints the selected sheets now. The print dialog opens for each sheet in turn, so that you can choose the printer; cancelling it skips that sheet only.</source>
        <comment>Ws_Dlg_Print - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Imprimir&lt;/b&gt;&lt;p&gt; Imprime agora as folhas escolhidas. A caixa de diálogo de impressão abre-se para cada folha à vez, para que possa escolher a impressora; se a cancelar, só essa folha é ignorada.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="294"/>
        <source>Abandon changes and close</source>
        <comment>Ws_Dlg_Cancel - ToolTip</comment>
        <translation>Descartar as alterações e fechar</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="295"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Closes the dialog without printing anything. Worksheets can be printed at any time from the New Game dialog.</source>
        <comment>Ws_Dlg_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancelar&lt;/b&gt;&lt;p&gt; Fecha a caixa de diálogo sem imprimir nada. As fichas de trabalho podem ser impressas a qualquer momento a partir da caixa de diálogo Novo jogo.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="301"/>
        <source>Include questions sheet</source>
        <comment>Ws_Dlg_Questions - ToolTip</comment>
        <translation>Incluir a folha de perguntas</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="302"/>
        <source>&lt;p&gt;&lt;b&gt; Questions&lt;/b&gt;&lt;p&gt; Prints a questions sheet: the map with a numbered box at every item, but without any names. Write the names beside the numbers to test yourself.</source>
        <comment>Ws_Dlg_Questions - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Perguntas&lt;/b&gt;&lt;p&gt; Imprime uma folha de perguntas: o mapa com uma caixa numerada em cada objeto, mas sem nenhum nome. Escreva os nomes ao lado dos números para se testar.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="308"/>
        <source>Include solutions sheet</source>
        <comment>Ws_Dlg_Solutions - ToolTip</comment>
        <translation>Incluir a folha de soluções</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="309"/>
        <source>&lt;p&gt;&lt;b&gt; Solutions&lt;/b&gt;&lt;p&gt; Prints a solutions sheet: the same map and numbers as on the questions sheet, together with the names of all items. Use it to check the answers written on the questions sheet.</source>
        <comment>Ws_Dlg_Solutions - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Soluções&lt;/b&gt;&lt;p&gt; Imprime uma folha de soluções: o mesmo mapa e os mesmos números da folha de perguntas, juntamente com os nomes de todos os objetos. Serve para verificar as respostas escritas na folha de perguntas.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="316"/>
        <source>Feature that will be printed</source>
        <comment>Ws_Dlg_FtrLab - ToolTip</comment>
        <translation>O elemento que será impresso</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="317"/>
        <source>&lt;p&gt;&lt;b&gt; Feature&lt;/b&gt;&lt;p&gt; The map, the feature and the level of the sheets to be printed. It is the feature chosen in the New Game dialog; to print another one, close this dialog and choose it there.</source>
        <comment>Ws_Dlg_FtrLab - </comment>
        <translation>&lt;p&gt;&lt;b&gt; Elemento&lt;/b&gt;&lt;p&gt; O mapa, o elemento e o nível das folhas a imprimir. É o elemento escolhido na caixa de diálogo Novo jogo; para imprimir outro, feche esta caixa de diálogo e escolha-o lá.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="325"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Edit Players&lt;/b&gt;&lt;p&gt; Here you add and remove players. Every game is recorded for the player who played it, and the results of all players can be viewed with &lt;img source=%2&gt;&lt;b&gt;Statistics&lt;/b&gt;. The changes take effect when you press &lt;b&gt;Ok&lt;/b&gt;.</source>
        <comment>EdPlayers_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Editar jogadores&lt;/b&gt;&lt;p&gt; Aqui pode adicionar e remover jogadores. Cada jogo fica registado para o jogador que o jogou, e os resultados de todos os jogadores podem ser consultados em &lt;img source=%2&gt;&lt;b&gt;Estatísticas&lt;/b&gt;. As alterações têm efeito quando carrega em &lt;b&gt;OK&lt;/b&gt;.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="333"/>
        <source>List of all players</source>
        <comment>EdPlayers_Dlg_Lv - ToolTip</comment>
        <translation>Lista de todos os jogadores</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="334"/>
        <source>&lt;p&gt;&lt;b&gt; Players&lt;/b&gt;&lt;p&gt; Lists all players by name. To remove a player, select it here and press &lt;img source=%1&gt;&lt;b&gt;Remove&lt;/b&gt;. The default player cannot be removed.</source>
        <comment>EdPlayers_Dlg_Lv - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Jogadores&lt;/b&gt;&lt;p&gt; Mostra todos os jogadores por ordem alfabética. Para remover um jogador, selecione-o aqui e carregue em &lt;img source=%1&gt;&lt;b&gt;Remover&lt;/b&gt;. O jogador predefinido não pode ser removido.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="340"/>
        <source>Add a new player</source>
        <comment>EdPlayers_Dlg_Add - ToolTip</comment>
        <translation>Adicionar um novo jogador</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="341"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Add&lt;/b&gt;&lt;p&gt; Adds a new player. You are asked to enter a name, which must differ from the names of the other players.</source>
        <comment>EdPlayers_Dlg_Add - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Adicionar&lt;/b&gt;&lt;p&gt; Adiciona um novo jogador. É-lhe pedido um nome, que tem de ser diferente dos nomes dos outros jogadores.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="347"/>
        <source>Remove the currently selected player</source>
        <comment>EdPlayers_Dlg_Remove - ToolTip</comment>
        <translation>Remover o jogador selecionado</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="348"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Remove&lt;/b&gt;&lt;p&gt; Removes the selected player, who then no longer appears in the list of players of the &lt;img source=%2&gt;&lt;b&gt;New Game&lt;/b&gt; dialog. The default player cannot be removed.</source>
        <comment>EdPlayers_Dlg_Remove - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Remover&lt;/b&gt;&lt;p&gt; Remove o jogador selecionado, que deixa de aparecer na lista de jogadores da caixa de diálogo &lt;img source=%2&gt;&lt;b&gt;Novo jogo&lt;/b&gt;. O jogador predefinido não pode ser removido.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="355"/>
        <source>Accept all changes and close</source>
        <comment>EdPlayers_Dlg_Ok - ToolTip</comment>
        <translation>Aceitar todas as alterações e fechar</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="356"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ok&lt;/b&gt;&lt;p&gt; Accepts all changes to the list of players and closes the dialog. The player selected in the list becomes the player of the New Game dialog.</source>
        <comment>EdPlayers_Dlg_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; OK&lt;/b&gt;&lt;p&gt; Aceita todas as alterações à lista de jogadores e fecha a caixa de diálogo. O jogador selecionado na lista passa a ser o jogador da caixa de diálogo Novo jogo.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="362"/>
        <source>Abandon all changes and close</source>
        <comment>EdPlayers_Dlg_Cancel - ToolTip</comment>
        <translation>Descartar todas as alterações e fechar</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="363"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Abandons all changes and closes the dialog: players added are removed again, and players removed come back.</source>
        <comment>EdPlayers_Dlg_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancelar&lt;/b&gt;&lt;p&gt; Descarta todas as alterações e fecha a caixa de diálogo: os jogadores adicionados são novamente removidos e os jogadores removidos voltam.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="370"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Statistics&lt;/b&gt;&lt;p&gt; Shows, for each player, every game played since Quorvia was started, with every question asked and whether it was answered right. Click a column header to sort the list by that column, and click it again to reverse the order. The score reads &lt;b&gt;right/answered (questions)&lt;/b&gt;: the right answers, the answers given so far and the number of questions of the game.</source>
        <comment>Stats_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Estatísticas&lt;/b&gt;&lt;p&gt; Mostra, para cada jogador, todos os jogos jogados desde que o Quorvia foi iniciado, com cada pergunta feita e se foi respondida corretamente. Clique no cabeçalho de uma coluna para ordenar a lista por essa coluna e clique de novo para inverter a ordem. A pontuação lê-se &lt;b&gt;certas/respondidas (perguntas)&lt;/b&gt;: as respostas certas, as respostas dadas até agora e o número de perguntas do jogo.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="379"/>
        <source>Player performance details</source>
        <comment>Stats_Dlg_Lv - ToolTip</comment>
        <translation>Detalhes do desempenho dos jogadores</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="380"/>
        <source>&lt;p&gt;Shows details of the performance of all players.</source>
        <comment>Stats_Dlg_Lv - WhatsThis</comment>
        <translation>&lt;p&gt;Mostra os detalhes do desempenho de todos os jogadores.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="383"/>
        <source>Close the dialog</source>
        <comment>Stats_Dlg_Ok - ToolTip</comment>
        <translation>Fechar a caixa de diálogo</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="384"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ok&lt;/b&gt;&lt;p&gt; Closes the statistics. The results are kept while Quorvia runs, but they are not saved when it ends.</source>
        <comment>Stats_Dlg_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; OK&lt;/b&gt;&lt;p&gt; Fecha as estatísticas. Os resultados são mantidos enquanto o Quorvia está em execução, mas não são guardados quando termina.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="392"/>
        <source>Expand all the items in the listview</source>
        <comment>Stats_Dlg_Expand - ToolTip</comment>
        <translation>Expandir todos os elementos da lista</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="393"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Expand&lt;/b&gt;&lt;p&gt; Opens every entry of the list, so that all games of every player and all answers of every game are shown.</source>
        <comment>Stats_Dlg_Expand - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Expandir&lt;/b&gt;&lt;p&gt; Expande todas as entradas da lista, de modo que são mostrados todos os jogos de cada jogador e todas as respostas de cada jogo.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="399"/>
        <source>Collapse all the items in the listview</source>
        <comment>StatsDlg_Collapse - ToolTip</comment>
        <translation>Recolher todos os elementos da lista</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="400"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Collapse&lt;/b&gt;&lt;p&gt; Closes every entry of the list, so that only the players are shown. A single player or game can then be opened by clicking the sign beside it.</source>
        <comment>StatsDlg_Collapse - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Recolher&lt;/b&gt;&lt;p&gt; Recolhe todas as entradas da lista, de modo que só são mostrados os jogadores. Depois pode abrir um jogador ou um jogo clicando no sinal ao seu lado.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="409"/>
        <source>Accept changes and close</source>
        <comment>Settings_Dlg_Ok - ToolTip</comment>
        <translation>Aceitar as alterações e fechar</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="410"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ok&lt;/b&gt;&lt;p&gt; Keeps the changes made and closes the dialog. The settings are saved when you exit Quorvia.</source>
        <comment>Settings_Dlg_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; OK&lt;/b&gt;&lt;p&gt; Mantém as alterações feitas e fecha a caixa de diálogo. As definições são guardadas quando sai do Quorvia.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="416"/>
        <source>Abandon changes and close</source>
        <comment>Settings_Dlg_Cancel - ToolTip</comment>
        <translation>Descartar as alterações e fechar</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="417"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Abandons the changes and closes the dialog: every setting goes back to the value it had when the dialog was opened.</source>
        <comment>Settings_Dlg_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancelar&lt;/b&gt;&lt;p&gt; Descarta as alterações e fecha a caixa de diálogo: cada definição volta ao valor que tinha quando a caixa de diálogo foi aberta.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="423"/>
        <source>Set a Style for Quorvia</source>
        <comment>Settings_Dlg_Style - ToolTip</comment>
        <translation>Escolher um estilo para o Quorvia</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="426"/>
        <source>Set the Language used by Quorvia</source>
        <comment>Settings_Dlg_Lang - ToolTip</comment>
        <translation>Escolher o idioma usado pelo Quorvia</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="429"/>
        <source>Flash button player should have clicked if they click a wrong one</source>
        <comment>Settings_Dlg_Flash - ToolTip</comment>
        <translation>Fazer piscar o botão em que o jogador devia ter clicado quando clica num errado</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="433"/>
        <source>Play sounds at certain points during the game</source>
        <comment>Settings_Dlg_Sound - ToolTip</comment>
        <translation>Reproduzir sons em certos momentos do jogo</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="436"/>
        <source>Hide map items not in current level</source>
        <comment>Settings_Dlg_HideOtherMapItems - ToolTip</comment>
        <translation>Ocultar os objetos do mapa que não estão no nível atual</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="439"/>
        <source>Details of the current state of the game</source>
        <comment>ScoreWidg - ToolTip</comment>
        <translation>Detalhes do estado atual do jogo</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="440"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Game Details&lt;/b&gt;&lt;p&gt; Shows the player, the level, the map and the feature of the current game, the score and whether the previous answer was right; at the bottom it names the item to find. The score reads &lt;b&gt;right/answered (questions)&lt;/b&gt;. The close button of this window does not close it but switches to a minimal view that shows only the question; press it again to get the full view back.</source>
        <comment>ScoreWidg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Detalhes do jogo&lt;/b&gt;&lt;p&gt; Mostra o jogador, o nível, o mapa e o elemento do jogo atual, a pontuação e se a resposta anterior estava certa; em baixo indica o objeto a encontrar. A pontuação lê-se &lt;b&gt;certas/respondidas (perguntas)&lt;/b&gt;. O botão de fechar desta janela não a fecha, mas muda para uma vista mínima que só mostra a pergunta; carregue nele de novo para recuperar a vista completa.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="450"/>
        <source>Minimal version of the game details dialog. &lt;p&gt; To restore the full game details screen click on the &lt;img source=%1&gt; tool button</source>
        <comment>ScoreWidg_Min - WhatsThis</comment>
        <translation>Versão mínima da caixa de diálogo de detalhes do jogo. &lt;p&gt; Para repor o ecrã completo de detalhes do jogo, clique no botão &lt;img source=%1&gt;</translation>
    </message>
</context>
</TS>
