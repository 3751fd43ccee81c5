<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga">
<context>
    <name>Help</name>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="42"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt;Settings. &lt;/b&gt;&lt;p&gt; Here you can specify settings that customise Quorvia, such as the style, animation of wrong answers, and sound effects. The settings made here get saved when you exit Quorvia and will be loaded automatically the next time the game starts. &lt;p&gt; &lt;hr&gt;</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt;Socruithe. &lt;/b&gt;&lt;p&gt; Anseo is féidir leat socruithe a shonrú a chuireann Quorvia in oiriúint duit, mar shampla an stíl, beochan na bhfreagraí míchearta agus na maisíochtaí fuaime. Sábháiltear na socruithe a dhéantar anseo nuair a scoireann tú de Quorvia, agus lódálfar iad go huathoibríoch an chéad uair eile a thosóidh an cluiche. &lt;p&gt; &lt;hr&gt;</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="49"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Style.&lt;/b&gt; Quorvia has a new Style Engine which allows you to specify any of the styles listed here. Select a new style and watch Quorvia adopt the new &lt;em&gt;look and feel &lt;/em&gt;.</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Stíl.&lt;/b&gt; Tá inneall stíle nua ag Quorvia a ligeann duit aon cheann de na stíleanna atá liostaithe anseo a roghnú. Roghnaigh stíl nua agus féach ar Quorvia ag glacadh leis an &lt;em&gt;gcuma nua &lt;/em&gt;.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="55"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Language.&lt;/b&gt; You can choose which language Quorvia should use.</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Teanga.&lt;/b&gt; Is féidir leat an teanga a úsáidfidh Quorvia a roghnú.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="59"/>
        <source>&lt;p&gt;&lt;b&gt; Flash Incorrect Answers.&lt;/b&gt; When this box is checked and you click a wrong square, the square you should have clicked turns red and flashes until your next click, so that you can see where the right answer lies.</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Las freagraí míchearta.&lt;/b&gt; Má tá tic sa bhosca seo agus má chliceálann tú ar chearnóg mhícheart, casann an chearnóg ar cheart duit cliceáil uirthi dearg agus bíonn sí ag splancadh go dtí an chéad chliceáil eile, ionas go bhfeicfidh tú cá bhfuil an freagra ceart.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="65"/>
        <source>&lt;p&gt;&lt;b&gt; Use Sound Effects.&lt;/b&gt; When this box is checked, Quorvia plays sounds at certain points of the game, for instance on a right or a wrong answer. The sounds need working sound hardware.</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Úsáid maisíochtaí fuaime.&lt;/b&gt; Má tá tic sa bhosca seo, seinneann Quorvia fuaimeanna ag pointí áirithe den chluiche, mar shampla nuair a thugtar freagra ceart nó mícheart. Teastaíonn crua-earraí fuaime a oibríonn i gceart do na fuaimeanna.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="73"/>
        <source>&lt;p&gt;&lt;b&gt; Hide map items not in current level.&lt;/b&gt; Map items that belong only to harder levels are never asked. When this box is checked they are hidden; otherwise they are shown in yellow, and clicking one counts as a wrong answer.</source>
        <translation>&lt;p&gt;&lt;b&gt; Folaigh míreanna léarscáile nach bhfuil sa leibhéal reatha.&lt;/b&gt; Ní chuirtear ceist riamh faoi mhíreanna léarscáile nach mbaineann ach le leibhéil níos deacra. Má tá tic sa bhosca seo, bíonn siad i bhfolach; murach sin, taispeántar i mbuí iad, agus má chliceálann tú ar cheann acu, áirítear é mar fhreagra mícheart.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="84"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; New Game&lt;/b&gt;&lt;p&gt; Choose here what you want to play: a level of difficulty, a region, one of its features and the number of questions, and below them the player. Press &lt;b&gt;Ok&lt;/b&gt; to start: the map is shown and you are asked for one item after another, which you answer by clicking its square on the map.</source>
        <comment>New_Game_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cluiche nua&lt;/b&gt;&lt;p&gt; Roghnaigh anseo cad ba mhaith leat a imirt: leibhéal deacrachta, réigiún, ceann dá ghnéithe agus líon na gceisteanna, agus, thíos fúthu, an t-imreoir. Brúigh &lt;b&gt;OK&lt;/b&gt; chun tosú: taispeántar an léarscáil agus iarrtar mír i ndiaidh míre ort, agus freagraíonn tú trí chliceáil ar a cearnóg ar an léarscáil.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="92"/>
        <source>Specifies the level of difficulty</source>
        <comment>New_Game_Level - ToolTip</comment>
        <translation>Sonraíonn sé seo an leibhéal deacrachta</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="93"/>
        <source>&lt;p&gt;&lt;b&gt; Level&lt;/b&gt;&lt;p&gt; Choose the level of difficulty here. Each level contains all the questions of the easier levels and adds more of its own. Map items of harder levels are never asked: they are hidden on the map or shown in yellow, as set in the settings.</source>
        <comment>New_Game_Level - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Leibhéal&lt;/b&gt;&lt;p&gt; Roghnaigh an leibhéal deacrachta anseo. Tá ceisteanna uile na leibhéal níos éasca i ngach leibhéal, chomh maith le ceisteanna dá chuid féin. Ní chuirtear ceist riamh faoi mhíreanna léarscáile ó leibhéil níos deacra: de réir na socruithe, bíonn siad i bhfolach ar an léarscáil nó taispeántar i mbuí iad.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="100"/>
        <source>Specifies the geographical region</source>
        <comment>New_Game_Map - ToolTip</comment>
        <translation>Sonraíonn sé seo an réigiún geografach</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="101"/>
        <source>&lt;p&gt; &lt;b&gt; Map &lt;/b&gt;&lt;p&gt;Specify the geographical region here.</source>
        <comment>New_Game_Map - WhatsThis</comment>
        <translation>&lt;p&gt; &lt;b&gt; Léarscáil &lt;/b&gt;&lt;p&gt;Sonraigh an réigiún geografach anseo.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="105"/>
        <source>Specifies the geographical feature</source>
        <comment>New_Game_Feature - ToolTip</comment>
        <translation>Sonraíonn sé seo an ghné gheografach</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="106"/>
        <source>&lt;p&gt; &lt;b&gt; Feature &lt;/b&gt;&lt;p&gt; Specify the geographical feature here.</source>
        <comment>New_Game_Feature - WhatsThis</comment>
        <translation>&lt;p&gt; &lt;b&gt; Gné &lt;/b&gt;&lt;p&gt; Sonraigh an ghné gheografach anseo.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="110"/>
        <source>Specifies the number of questions to be posed</source>
        <comment>New_Game_Num_Q - ToolTip</comment>
        <translation>Sonraíonn sé seo líon na gceisteanna a chuirfear</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="111"/>
        <source>&lt;p&gt; &lt;b&gt; Number of Questions &lt;/b&gt;&lt;p&gt; Specify the number of questions you&apos;d like to be asked here.&lt;p&gt;&lt;b&gt; use Maximum &lt;/b&gt; &lt;p&gt; If the checkbox is checked, the maximum number of questions will automatically be preselected, when you change the selection in the drop down boxes above.</source>
        <comment>New_Game_Num_Q - WhatsThis</comment>
        <translation>&lt;p&gt; &lt;b&gt; Líon na gceisteanna &lt;/b&gt;&lt;p&gt; Sonraigh anseo cé mhéad ceist ba mhaith leat a chur ort.&lt;p&gt;&lt;b&gt; Úsáid an t-uasmhéid &lt;/b&gt; &lt;p&gt; Má tá tic sa bhosca, roghnófar an líon uasta ceisteanna go huathoibríoch nuair a athraíonn tú an rogha sna boscaí anuas thuas.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="119"/>
        <source>Whether to preselect the maximum number of questions</source>
        <comment>New_Game_Num_Q_Max</comment>
        <translation>An roghnófar an líon uasta ceisteanna roimh ré</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="122"/>
        <source>Opens the Level Editor, where you can create and edit your own levels</source>
        <comment>New_Game_Level_Editor - ToolTip</comment>
        <translation>Osclaíonn sé an tEagarthóir leibhéal, inar féidir leat do leibhéil féin a chruthú agus a chur in eagar</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="124"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Edit Levels&lt;/b&gt;&lt;p&gt; Opens the Level Editor, where you can build levels of your own by checking the maps, features and items they should contain. Your levels are kept from one session to the next and appear in the list of levels beside the standard levels.</source>
        <comment>New_Game_Level_Editor - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cuir leibhéil in eagar&lt;/b&gt;&lt;p&gt; Osclaíonn sé an tEagarthóir leibhéal, inar féidir leat do leibhéil féin a thógáil trí thic a chur leis na léarscáileanna, na gnéithe agus na míreanna ba chóir a bheith iontu. Coinnítear do leibhéil ó sheisiún go seisiún agus feictear iad i liosta na leibhéal in aice leis na leibhéil chaighdeánacha.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="132"/>
        <source>Print worksheets</source>
        <comment>New_Game_Worksheets - ToolTip</comment>
        <translation>Priontáil bileoga oibre</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="133"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Worksheet&lt;/b&gt;&lt;p&gt; Prints worksheets of the feature chosen above: a questions sheet showing the map with a numbered box at every item, and a solutions sheet that also shows all the names. Use them to practise on paper, away from the computer.</source>
        <comment>New_Game_Worksheets - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Bileog oibre&lt;/b&gt;&lt;p&gt; Priontálann sé bileoga oibre den ghné a roghnaíodh thuas: bileog cheisteanna a thaispeánann an léarscáil le bosca uimhrithe ag gach mír, agus bileog fhreagraí a thaispeánann na hainmneacha go léir freisin. Bain úsáid astu chun cleachtadh a dhéanamh ar pháipéar, i bhfad ón ríomhaire.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="140"/>
        <source>Select the current player</source>
        <comment>New_Game_Player - ToolTip</comment>
        <translation>Roghnaigh an t-imreoir reatha</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="141"/>
        <source>&lt;p&gt;&lt;b&gt; Player&lt;/b&gt;&lt;p&gt; Select the player who is going to play the new game. Every game is recorded for its player and can be viewed in the statistics. Use the &lt;b&gt;Edit Players&lt;/b&gt; button beside the list to add or remove players.</source>
        <comment>New_Game_Player - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Imreoir&lt;/b&gt;&lt;p&gt; Roghnaigh an t-imreoir a imreoidh an cluiche nua. Taifeadtar gach cluiche don imreoir a d&apos;imir é, agus is féidir é a fheiceáil sna staitisticí. Úsáid an cnaipe &lt;b&gt;Cuir imreoirí in eagar&lt;/b&gt; in aice leis an liosta chun imreoirí a chur leis nó a bhaint.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="148"/>
        <source>Edit the list of players</source>
        <comment>New_Game_Edit_Players - ToolTip</comment>
        <translation>Cuir liosta na n-imreoirí in eagar</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="149"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Edit Players&lt;/b&gt;&lt;p&gt; Opens the player editor, where you can add new players and remove players you no longer need. The names are kept for the next time Quorvia starts.</source>
        <comment>New_Game_Edit_Players - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cuir imreoirí in eagar&lt;/b&gt;&lt;p&gt; Osclaíonn sé eagarthóir na n-imreoirí, inar féidir leat imreoirí nua a chur leis agus imreoirí nach dteastaíonn uait a thuilleadh a bhaint. Coinnítear na hainmneacha don chéad uair eile a thosóidh Quorvia.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="156"/>
        <source>Start a new game</source>
        <comment>New_Game_Ok - ToolTip</comment>
        <translation>Tosaigh cluiche nua</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="157"/>
        <source>&lt;p&gt;&lt;img source=%1&gt; Start a new game based on the settings above.</source>
        <comment>New_Game_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt; Tosaigh cluiche nua bunaithe ar na socruithe thuas.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="161"/>
        <source>Abandon any settings made and close dialog</source>
        <comment>New_Game_Cancel - ToolTip</comment>
        <translation>Cealaigh aon socruithe a rinneadh agus dún an dialóg</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="162"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Closes the dialog without starting a new game. The choices made here are abandoned.</source>
        <comment>New_Game_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cealaigh&lt;/b&gt;&lt;p&gt; Dúnann sé an dialóg gan cluiche nua a thosú. Cuirtear ar ceal na roghanna a rinneadh anseo.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="169"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Level Editor&lt;/b&gt;&lt;p&gt; Here you build levels of your own. Choose a level in the list on the left and check the maps, features and items it should contain in the list on the right. Use &lt;img source=%2&gt;&lt;b&gt;New&lt;/b&gt; to create a level, &lt;img source=%3&gt;&lt;b&gt;Save&lt;/b&gt; to keep your changes and &lt;img source=%4&gt;&lt;b&gt;Save As&lt;/b&gt; to store them under a new name.</source>
        <comment>LevEd - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Eagarthóir leibhéal&lt;/b&gt;&lt;p&gt; Anseo a thógann tú do leibhéil féin. Roghnaigh leibhéal sa liosta ar chlé agus cuir tic sa liosta ar dheis leis na léarscáileanna, na gnéithe agus na míreanna ba chóir a bheith ann. Úsáid &lt;img source=%2&gt;&lt;b&gt;Nua&lt;/b&gt; chun leibhéal a chruthú, &lt;img source=%3&gt;&lt;b&gt;Sábháil&lt;/b&gt; chun d&apos;athruithe a choinneáil agus &lt;img source=%4&gt;&lt;b&gt;Sábháil mar&lt;/b&gt; chun iad a stóráil faoi ainm nua.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="178"/>
        <source>Select the Current Level</source>
        <comment>LevEd_LvLevs - ToolTip</comment>
        <translation>Roghnaigh an leibhéal reatha</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="179"/>
        <source>&lt;p&gt;&lt;b&gt; All Levels&lt;/b&gt;&lt;p&gt; Lists every level: the standard levels first, then your own levels by name. Click a level to make it the current level; its contents are shown in the list on the right. Standard levels can be saved under a new name, but they cannot be changed or deleted.</source>
        <comment>LevEd_LvLevs - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Gach leibhéal&lt;/b&gt;&lt;p&gt; Liostaíonn sé gach leibhéal: na leibhéil chaighdeánacha ar dtús, ansin do leibhéil féin in ord a n-ainmneacha. Cliceáil ar leibhéal chun é a dhéanamh an leibhéal reatha; taispeántar a ábhar sa liosta ar dheis. Is féidir leibhéil chaighdeánacha a shábháil faoi ainm nua, ach ní féidir iad a athrú ná a scriosadh.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="187"/>
        <source>The contents of the Current Level</source>
        <comment>LevEd_LvFtrs - ToolTip</comment>
        <translation>Ábhar an leibhéil reatha</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="188"/>
        <source>&lt;p&gt;&lt;b&gt; Current Level&lt;/b&gt;&lt;p&gt; Shows every map, the features of each map and the items of each feature; a check mark means that the current level contains it. Click the boxes to change the level, or select several entries and use &lt;b&gt;Check&lt;/b&gt; or &lt;b&gt;Uncheck&lt;/b&gt;. At least one entry must remain checked in each list.</source>
        <comment>LevEd_LvFtrs - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Leibhéal reatha&lt;/b&gt;&lt;p&gt; Taispeánann sé gach léarscáil, gnéithe gach léarscáile agus míreanna gach gné; ciallaíonn tic go bhfuil sé sa leibhéal reatha. Cliceáil ar na boscaí chun an leibhéal a athrú, nó roghnaigh roinnt iontrálacha agus úsáid &lt;b&gt;Cuir tic&lt;/b&gt; nó &lt;b&gt;Bain tic&lt;/b&gt;. Caithfidh tic a bheith le hiontráil amháin ar a laghad i ngach liosta.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="196"/>
        <source>Save any modifications to the Current Level</source>
        <comment>LvEd_Save - ToolTip</comment>
        <translation>Sábháil aon athruithe ar an leibhéal reatha</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="197"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Save&lt;/b&gt;&lt;p&gt; Save any modifications to the current level (the one selected in the upper list), thereby overwriting the previous contents of the level. If you wish to also retain the old contents, use &lt;img source=%2&gt;&lt;b&gt;Save As&lt;/b&gt; instead.</source>
        <comment>LvEd_Save - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Sábháil&lt;/b&gt;&lt;p&gt; Sábhálann sé aon athruithe ar an leibhéal reatha (an ceann atá roghnaithe sa liosta uachtarach), rud a scríobhann thar sheanábhar an leibhéil. Más mian leat an seanábhar a choinneáil freisin, úsáid &lt;img source=%2&gt;&lt;b&gt;Sábháil mar&lt;/b&gt; ina ionad.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="204"/>
        <source>Save any modifications to the Current Level under a new name</source>
        <comment>LevEd_SaveAs - ToolTip</comment>
        <translation>Sábháil aon athruithe ar an leibhéal reatha faoi ainm nua</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="206"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Save As&lt;/b&gt;&lt;p&gt; Saves the contents of the list on the right as a level under a new name, which you are asked to enter. If you enter the name of one of your own levels, you are asked whether to replace it. The names of the standard levels cannot be used.</source>
        <comment>LevEd_SaveAs - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Sábháil mar&lt;/b&gt;&lt;p&gt; Sábhálann sé ábhar an liosta ar dheis mar leibhéal faoi ainm nua, a iarrtar ort a iontráil. Má iontrálann tú ainm ceann de do leibhéil féin, fiafraítear díot ar mhaith leat é a athsholáthar. Ní féidir ainmneacha na leibhéal caighdeánach a úsáid.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="214"/>
        <source>Create a new level</source>
        <comment>LvEd_New - ToolTip</comment>
        <translation>Cruthaigh leibhéal nua</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="215"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; New&lt;/b&gt;&lt;p&gt; Creates a new level under a name that you are asked to enter. The new level starts with all the items of the fullest standard level, so that you can uncheck what you do not want. Up to 20 levels of your own can be created.</source>
        <comment>LvEd_New - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Nua&lt;/b&gt;&lt;p&gt; Cruthaíonn sé leibhéal nua faoi ainm a iarrtar ort a iontráil. Bíonn míreanna uile an leibhéil chaighdeánaigh is iomláine sa leibhéal nua ar dtús, ionas gur féidir leat an tic a bhaint den mhéid nach dteastaíonn uait. Is féidir suas le 20 leibhéal de do chuid féin a chruthú.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="222"/>
        <source>Delete the Current Level</source>
        <comment>LvEd_Delete - ToolTip</comment>
        <translation>Scrios an leibhéal reatha</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="223"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Delete&lt;/b&gt;&lt;p&gt; Deletes the current level at once, without asking. Only your own levels can be deleted; the built-in standard levels cannot. If you delete a level by mistake, close the Level Editor with &lt;b&gt;Cancel&lt;/b&gt; to get it back.</source>
        <comment>LvEd_Delete - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Scrios&lt;/b&gt;&lt;p&gt; Scriosann sé an leibhéal reatha láithreach, gan ceist a chur. Ní féidir ach do leibhéil féin a scriosadh; ní féidir na leibhéil chaighdeánacha ionsuite a scriosadh. Má scriosann tú leibhéal trí thimpiste, dún an tEagarthóir leibhéal le &lt;b&gt;Cealaigh&lt;/b&gt; chun é a fháil ar ais.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="230"/>
        <source>Expand all the items in the rightmost listview</source>
        <comment>LvEd_Expand - ToolTip</comment>
        <translation>Leathnaigh na míreanna go léir sa liosta ar dheis</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="231"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Expand&lt;/b&gt;&lt;p&gt; Opens every entry in the list on the right, so that all maps, features and items are shown. Use it to see at a glance what the current level contains.</source>
        <comment>LvEd_Expand - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Leathnaigh&lt;/b&gt;&lt;p&gt; Osclaíonn sé gach iontráil sa liosta ar dheis, ionas go dtaispeántar gach léarscáil, gné agus mír. Úsáid é chun a fheiceáil d&apos;aon sracfhéachaint cad atá sa leibhéal reatha.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="238"/>
        <source>Collapse all the items in the rightmost listview</source>
        <comment>LvEd_Collapse - ToolTip</comment>
        <translation>Laghdaigh na míreanna go léir sa liosta ar dheis</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="239"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Collapse&lt;/b&gt;&lt;p&gt; Closes every entry in the list on the right, so that only the maps are shown. This gives a quick overview of the maps in the level.</source>
        <comment>LvEd_Collapse - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Laghdaigh&lt;/b&gt;&lt;p&gt; Dúnann sé gach iontráil sa liosta ar dheis, ionas nach dtaispeántar ach na léarscáileanna. Tugann sé seo forléargas tapa ar léarscáileanna an leibhéil.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="245"/>
        <source>Check all &lt;b&gt;selected&lt;/b&gt; items in the rightmost listview</source>
        <comment>LvEd_Check - ToolTip</comment>
        <translation>Cuir tic le gach mír &lt;b&gt;roghnaithe&lt;/b&gt; sa liosta ar dheis</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="247"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Check&lt;/b&gt;&lt;p&gt; Checks all &lt;b&gt;selected&lt;/b&gt; entries in the list on the right. Select several entries with the mouse while holding Shift or Ctrl, then press this button to add them all to the level at once.</source>
        <comment>LvEd_Check - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cuir tic&lt;/b&gt;&lt;p&gt; Cuireann sé tic le gach iontráil &lt;b&gt;roghnaithe&lt;/b&gt; sa liosta ar dheis. Roghnaigh roinnt iontrálacha leis an luch agus Shift nó Ctrl coinnithe síos agat, ansin brúigh an cnaipe seo chun iad go léir a chur leis an leibhéal d&apos;aon iarraidh.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="254"/>
        <source>Uncheck all &lt;b&gt;selected&lt;/b&gt; items in the rightmost listview</source>
        <comment>LvEd_UnCheck - ToolTip</comment>
        <translation>Bain an tic de gach mír &lt;b&gt;roghnaithe&lt;/b&gt; sa liosta ar dheis</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="256"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Uncheck&lt;/b&gt;&lt;p&gt; Unchecks all &lt;b&gt;selected&lt;/b&gt; entries in the list on the right, which removes them from the level. At least one entry must remain checked in each list.</source>
        <comment>LvEd_UnCheck - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Bain tic&lt;/b&gt;&lt;p&gt; Baineann sé an tic de gach iontráil &lt;b&gt;roghnaithe&lt;/b&gt; sa liosta ar dheis, rud a bhaineann den leibhéal iad. Caithfidh tic a bheith le hiontráil amháin ar a laghad i ngach liosta.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="263"/>
        <source>Accept all changes and close</source>
        <comment>LvEd_Ok - ToolTip</comment>
        <translation>Glac leis na hathruithe go léir agus dún</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="264"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ok&lt;/b&gt;&lt;p&gt; Accepts all changes and closes the Level Editor. If the current level has unsaved changes, you are first asked whether to save them.</source>
        <comment>LvEd_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; OK&lt;/b&gt;&lt;p&gt; Glacann sé leis na hathruithe go léir agus dúnann sé an tEagarthóir leibhéal. Má tá athruithe gan sábháil ar an leibhéal reatha, fiafraítear díot ar dtús ar mhaith leat iad a shábháil.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="270"/>
        <source>Abandon all changes and close</source>
        <comment>LvEd_Cancel - ToolTip</comment>
        <translation>Cealaigh na hathruithe go léir agus dún</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="271"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Closes the Level Editor and abandons the changes to the list of levels: levels created since it was opened are removed, and deleted levels come back. Changes already saved into existing levels are kept.</source>
        <comment>LvEd_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cealaigh&lt;/b&gt;&lt;p&gt; Dúnann sé an tEagarthóir leibhéal agus cuireann sé ar ceal na hathruithe ar liosta na leibhéal: baintear na leibhéil a cruthaíodh ó osclaíodh é, agus tagann na leibhéil a scriosadh ar ais. Coinnítear athruithe atá sábháilte cheana i leibhéil a bhí ann roimhe.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="279"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Worksheets&lt;/b&gt;&lt;p&gt; Prints worksheets of the feature named at the top. Choose the sheets you want, the questions sheet, the solutions sheet or both, then press &lt;b&gt;Print&lt;/b&gt;; the print dialog opens for each sheet.</source>
        <comment>Ws_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Bileoga oibre&lt;/b&gt;&lt;p&gt; Priontálann sé bileoga oibre den ghné a luaitear ag an mbarr. Roghnaigh na bileoga atá uait, an bhileog cheisteanna, an bhileog fhreagraí nó an dá cheann, agus brúigh &lt;b&gt;Priontáil&lt;/b&gt; ansin; osclaítear an dialóg priontála do gach bileog.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="286"/>
        <source>Accept and Print now</source>
        <comment>Ws_Dlg_Print - ToolTip</comment>
        <translation>Glac leis agus priontáil anois</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="287"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Print&lt;/b&gt;&lt;p&gt; Prints the selected sheets now. The print dialog opens for each sheet in turn, so that you can choose the printer; cancelling it skips that sheet only.</source>
        <comment>Ws_Dlg_Print - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Priontáil&lt;/b&gt;&lt;p&gt; Priontálann sé na bileoga roghnaithe anois. Osclaítear an dialóg priontála do gach bileog ina sheal, ionas gur féidir leat an printéir a roghnú; má chealaíonn tú í, ní fhágtar ar lár ach an bhileog sin.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="294"/>
        <source>Abandon changes and close</source>
        <comment>Ws_Dlg_Cancel - ToolTip</comment>
        <translation>Cealaigh na hathruithe agus dún</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="295"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Closes the dialog without printing anything. Worksheets can be printed at any time from the New Game dialog.</source>
        <comment>Ws_Dlg_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cealaigh&lt;/b&gt;&lt;p&gt; Dúnann sé an dialóg gan aon rud a phriontáil. Is féidir bileoga oibre a phriontáil am ar bith ón dialóg Cluiche nua.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="301"/>
        <source>Include questions sheet</source>
        <comment>Ws_Dlg_Questions - ToolTip</comment>
        <translation>Cuir an bhileog cheisteanna san áireamh</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="302"/>
        <source>&lt;p&gt;&lt;b&gt; Questions&lt;/b&gt;&lt;p&gt; Prints a questions sheet: the map with a numbered box at every item, but without any names. Write the names beside the numbers to test yourself.</source>
        <comment>Ws_Dlg_Questions - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Ceisteanna&lt;/b&gt;&lt;p&gt; Priontálann sé bileog cheisteanna: an léarscáil le bosca uimhrithe ag gach mír, ach gan aon ainm. Scríobh na hainmneacha in aice leis na huimhreacha chun tú féin a thriail.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="308"/>
        <source>Include solutions sheet</source>
        <comment>Ws_Dlg_Solutions - ToolTip</comment>
        <translation>Cuir an bhileog fhreagraí san áireamh</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="309"/>
        <source>&lt;p&gt;&lt;b&gt; Solutions&lt;/b&gt;&lt;p&gt; Prints a solutions sheet: the same map and numbers as on the questions sheet, together with the names of all items. Use it to check the answers written on the questions sheet.</source>
        <comment>Ws_Dlg_Solutions - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Freagraí&lt;/b&gt;&lt;p&gt; Priontálann sé bileog fhreagraí: an léarscáil chéanna agus na huimhreacha céanna atá ar an mbileog cheisteanna, mar aon le hainmneacha na míreanna go léir. Bain úsáid aisti chun na freagraí atá scríofa ar an mbileog cheisteanna a sheiceáil.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="316"/>
        <source>Feature that will be printed</source>
        <comment>Ws_Dlg_FtrLab - ToolTip</comment>
        <translation>An ghné a phriontálfar</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="317"/>
        <source>&lt;p&gt;&lt;b&gt; Feature&lt;/b&gt;&lt;p&gt; The map, the feature and the level of the sheets to be printed. It is the feature chosen in the New Game dialog; to print another one, close this dialog and choose it there.</source>
        <comment>Ws_Dlg_FtrLab - </comment>
        <translation>&lt;p&gt;&lt;b&gt; Gné&lt;/b&gt;&lt;p&gt; Léarscáil, gné agus leibhéal na mbileog a phriontálfar. Is í an ghné a roghnaíodh sa dialóg Cluiche nua í; chun gné eile a phriontáil, dún an dialóg seo agus roghnaigh ansin í.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="325"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Edit Players&lt;/b&gt;&lt;p&gt; Here you add and remove players. Every game is recorded for the player who played it, and the results of all players can be viewed with &lt;img source=%2&gt;&lt;b&gt;Statistics&lt;/b&gt;. The changes take effect when you press &lt;b&gt;Ok&lt;/b&gt;.</source>
        <comment>EdPlayers_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cuir imreoirí in eagar&lt;/b&gt;&lt;p&gt; Anseo a chuireann tú imreoirí leis agus a bhaineann tú iad. Taifeadtar gach cluiche don imreoir a d&apos;imir é, agus is féidir torthaí na n-imreoirí go léir a fheiceáil le &lt;img source=%2&gt;&lt;b&gt;Staitisticí&lt;/b&gt;. Tagann na hathruithe i bhfeidhm nuair a bhrúnn tú &lt;b&gt;OK&lt;/b&gt;.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="333"/>
        <source>List of all players</source>
        <comment>EdPlayers_Dlg_Lv - ToolTip</comment>
        <translation>Liosta de na himreoirí go léir</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="334"/>
        <source>&lt;p&gt;&lt;b&gt; Players&lt;/b&gt;&lt;p&gt; Lists all players by name. To remove a player, select it here and press &lt;img source=%1&gt;&lt;b&gt;Remove&lt;/b&gt;. The default player cannot be removed.</source>
        <comment>EdPlayers_Dlg_Lv - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Imreoirí&lt;/b&gt;&lt;p&gt; Liostaíonn sé na himreoirí go léir de réir ainm. Chun imreoir a bhaint, roghnaigh anseo é agus brúigh &lt;img source=%1&gt;&lt;b&gt;Bain&lt;/b&gt;. Ní féidir an t-imreoir réamhshocraithe a bhaint.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="340"/>
        <source>Add a new player</source>
        <comment>EdPlayers_Dlg_Add - ToolTip</comment>
        <translation>Cuir imreoir nua leis</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="341"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Add&lt;/b&gt;&lt;p&gt; Adds a new player. You are asked to enter a name, which must differ from the names of the other players.</source>
        <comment>EdPlayers_Dlg_Add - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cuir leis&lt;/b&gt;&lt;p&gt; Cuireann sé imreoir nua leis. Iarrtar ort ainm a iontráil, agus caithfidh sé a bheith difriúil ó ainmneacha na n-imreoirí eile.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="347"/>
        <source>Remove the currently selected player</source>
        <comment>EdPlayers_Dlg_Remove - ToolTip</comment>
        <translation>Bain an t-imreoir atá roghnaithe</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="348"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Remove&lt;/b&gt;&lt;p&gt; Removes the selected player, who then no longer appears in the list of players of the &lt;img source=%2&gt;&lt;b&gt;New Game&lt;/b&gt; dialog. The default player cannot be removed.</source>
        <comment>EdPlayers_Dlg_Remove - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Bain&lt;/b&gt;&lt;p&gt; Baineann sé an t-imreoir roghnaithe, agus ní bhíonn sé le feiceáil a thuilleadh i liosta imreoirí an dialóig &lt;img source=%2&gt;&lt;b&gt;Cluiche nua&lt;/b&gt;. Ní féidir an t-imreoir réamhshocraithe a bhaint.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="355"/>
        <source>Accept all changes and close</source>
        <comment>EdPlayers_Dlg_Ok - ToolTip</comment>
        <translation>Glac leis na hathruithe go léir agus dún</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="356"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ok&lt;/b&gt;&lt;p&gt; Accepts all changes to the list of players and closes the dialog. The player selected in the list becomes the player of the New Game dialog.</source>
        <comment>EdPlayers_Dlg_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; OK&lt;/b&gt;&lt;p&gt; Glacann sé leis na hathruithe go léir ar liosta na n-imreoirí agus dúnann sé an dialóg. Is é an t-imreoir atá roghnaithe sa liosta a bheidh ina imreoir sa dialóg Cluiche nua.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="362"/>
        <source>Abandon all changes and close</source>
        <comment>EdPlayers_Dlg_Cancel - ToolTip</comment>
        <translation>Cealaigh na hathruithe go léir agus dún</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="363"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Abandons all changes and closes the dialog: players added are removed again, and players removed come back.</source>
        <comment>EdPlayers_Dlg_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cealaigh&lt;/b&gt;&lt;p&gt; Cuireann sé na hathruithe go léir ar ceal agus dúnann sé an dialóg: baintear arís na himreoirí a cuireadh leis, agus tagann na himreoirí a baineadh ar ais.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="370"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Statistics&lt;/b&gt;&lt;p&gt; Shows, for each player, every game played since Quorvia was started, with every question asked and whether it was answered right. Click a column header to sort the list by that column, and click it again to reverse the order. The score reads &lt;b&gt;right/answered (questions)&lt;/b&gt;: the right answers, the answers given so far and the number of questions of the game.</source>
        <comment>Stats_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Staitisticí&lt;/b&gt;&lt;p&gt; Taispeánann sé, do gach imreoir, gach cluiche a imríodh ó thosaigh Quorvia, le gach ceist a cuireadh agus cé acu ar freagraíodh i gceart í nó nár freagraíodh. Cliceáil ar cheannteideal colúin chun an liosta a shórtáil de réir an cholúin sin, agus cliceáil arís chun an t-ord a aisiompú. Léitear an scór mar &lt;b&gt;ceart/freagartha (ceisteanna)&lt;/b&gt;: na freagraí cearta, na freagraí a tugadh go dtí seo agus líon ceisteanna an chluiche.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="379"/>
        <source>Player performance details</source>
        <comment>Stats_Dlg_Lv - ToolTip</comment>
        <translation>Sonraí faoi fheidhmíocht na n-imreoirí</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="380"/>
        <source>&lt;p&gt;Shows details of the performance of all players.</source>
        <comment>Stats_Dlg_Lv - WhatsThis</comment>
        <translation>&lt;p&gt;Taispeánann sé sonraí faoi fheidhmíocht na n-imreoirí go léir.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="383"/>
        <source>Close the dialog</source>
        <comment>Stats_Dlg_Ok - ToolTip</comment>
        <translation>Dún an dialóg</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="384"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ok&lt;/b&gt;&lt;p&gt; Closes the statistics. The results are kept while Quorvia runs, but they are not saved when it ends.</source>
        <comment>Stats_Dlg_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; OK&lt;/b&gt;&lt;p&gt; Dúnann sé na staitisticí. Coinnítear na torthaí fad atá Quorvia ag rith, ach ní shábháiltear iad nuair a stopann sé.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="392"/>
        <source>Expand all the items in the listview</source>
        <comment>Stats_Dlg_Expand - ToolTip</comment>
        <translation>Leathnaigh na míreanna go léir sa liosta</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="393"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Expand&lt;/b&gt;&lt;p&gt; Opens every entry of the list, so that all games of every player and all answers of every game are shown.</source>
        <comment>Stats_Dlg_Expand - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Leathnaigh&lt;/b&gt;&lt;p&gt; Osclaíonn sé gach iontráil sa liosta, ionas go dtaispeántar cluichí uile gach imreora agus freagraí uile gach cluiche.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="399"/>
        <source>Collapse all the items in the listview</source>
        <comment>StatsDlg_Collapse - ToolTip</comment>
        <translation>Laghdaigh na míreanna go léir sa liosta</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="400"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Collapse&lt;/b&gt;&lt;p&gt; Closes every entry of the list, so that only the players are shown. A single player or game can then be opened by clicking the sign beside it.</source>
        <comment>StatsDlg_Collapse - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Laghdaigh&lt;/b&gt;&lt;p&gt; Dúnann sé gach iontráil sa liosta, ionas nach dtaispeántar ach na himreoirí. Is féidir imreoir nó cluiche aonair a oscailt ansin trí chliceáil ar an gcomhartha lena thaobh.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="409"/>
        <source>Accept changes and close</source>
        <comment>Settings_Dlg_Ok - ToolTip</comment>
        <translation>Glac leis na hathruithe agus dún</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="410"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ok&lt;/b&gt;&lt;p&gt; Keeps the changes made and closes the dialog. The settings are saved when you exit Quorvia.</source>
        <comment>Settings_Dlg_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; OK&lt;/b&gt;&lt;p&gt; Coinníonn sé na hathruithe a rinneadh agus dúnann sé an dialóg. Sábháiltear na socruithe nuair a scoireann tú de Quorvia.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="416"/>
        <source>Abandon changes and close</source>
        <comment>Settings_Dlg_Cancel - ToolTip</comment>
        <translation>Cealaigh na hathruithe agus dún</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="417"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Abandons the changes and closes the dialog: every setting goes back to the value it had when the dialog was opened.</source>
        <comment>Settings_Dlg_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cealaigh&lt;/b&gt;&lt;p&gt; Cuireann sé na hathruithe ar ceal agus dúnann sé an dialóg: filleann gach socrú ar an luach a bhí aige nuair a osclaíodh an dialóg.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="423"/>
        <source>Set a Style for Quorvia</source>
        <comment>Settings_Dlg_Style - ToolTip</comment>
        <translation>Socraigh stíl do Quorvia</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="426"/>
        <source>Set the Language used by Quorvia</source>
        <comment>Settings_Dlg_Lang - ToolTip</comment>
        <translation>Socraigh an teanga a úsáideann Quorvia</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="429"/>
        <source>Flash button player should have clicked if they click a wrong one</source>
        <comment>Settings_Dlg_Flash - ToolTip</comment>
        <translation>Bíodh an cnaipe ar cheart don imreoir cliceáil air ag splancadh má chliceálann sé ar cheann mícheart</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="433"/>
        <source>Play sounds at certain points during the game</source>
        <comment>Settings_Dlg_Sound - ToolTip</comment>
        <translation>Seinn fuaimeanna ag pointí áirithe le linn an chluiche</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="436"/>
        <source>Hide map items not in current level</source>
        <comment>Settings_Dlg_HideOtherMapItems - ToolTip</comment>
        <translation>Folaigh míreanna léarscáile nach bhfuil sa leibhéal reatha</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="439"/>
        <source>Details of the current state of the game</source>
        <comment>ScoreWidg - ToolTip</comment>
        <translation>Sonraí faoi staid reatha an chluiche</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="440"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Game Details&lt;/b&gt;&lt;p&gt; Shows the player, the level, the map and the feature of the current game, the score and whether the previous answer was right; at the bottom it names the item to find. The score reads &lt;b&gt;right/answered (questions)&lt;/b&gt;. The close button of this window does not close it but switches to a minimal view that shows only the question; press it again to get the full view back.</source>
        <comment>ScoreWidg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Sonraí an chluiche&lt;/b&gt;&lt;p&gt; Taispeánann sé imreoir, leibhéal, léarscáil agus gné an chluiche reatha, an scór agus cé acu a bhí an freagra roimhe sin ceart nó nach raibh; ag an mbun, ainmníonn sé an mhír atá le haimsiú. Léitear an scór mar &lt;b&gt;ceart/freagartha (ceisteanna)&lt;/b&gt;. Ní dhúnann cnaipe dúnta na fuinneoige seo í, ach athraíonn sé go radharc íosta nach dtaispeánann ach an cheist; brúigh arís é chun an radharc iomlán a fháil ar ais.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="450"/>
        <source>Minimal version of the game details dialog. &lt;p&gt; To restore the full game details screen click on the &lt;img source=%1&gt; tool button</source>
        <comment>ScoreWidg_Min - WhatsThis</comment>
        <translation>Leagan íosta de dhialóg shonraí an chluiche. &lt;p&gt; Chun scáileán iomlán shonraí an chluiche a thabhairt ar ais, cliceáil ar an gcnaipe uirlise &lt;img source=%1&gt;</translation>
    </message>
</context>
</TS>
