<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Help</name>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="42"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt;Settings. &lt;/b&gt;&lt;p&gt; Here you can specify settings that customise Quorvia, such as the style, animation of wrong answers, and sound effects. The settings made here get saved when you exit Quorvia and will be loaded automatically the next time the game starts. &lt;p&gt; &lt;hr&gt;</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt;Einstellungen. &lt;/b&gt;&lt;p&gt; Hier können Sie Einstellungen vornehmen, mit denen Sie Quorvia anpassen, etwa den Stil, die Animation falscher Antworten und die Soundeffekte. Die hier getroffenen Einstellungen werden beim Beenden von Quorvia gespeichert und beim nächsten Start des Spiels automatisch geladen. &lt;p&gt; &lt;hr&gt;</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="49"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Style.&lt;/b&gt; Quorvia has a new Style Engine which allows you to specify any of the styles listed here. Select a new style and watch Quorvia adopt the new &lt;em&gt;look and feel &lt;/em&gt;.</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Stil.&lt;/b&gt; Quorvia hat eine neue Stil-Engine, mit der Sie jeden der hier aufgeführten Stile wählen können. Wählen Sie einen neuen Stil und sehen Sie zu, wie Quorvia das neue &lt;em&gt;Erscheinungsbild &lt;/em&gt;annimmt.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="55"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Language.&lt;/b&gt; You can choose which language Quorvia should use.</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Sprache.&lt;/b&gt; Sie können wählen, welche Sprache Quorvia verwenden soll.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="59"/>
        <source>&lt;p&gt;&lt;b&gt; Flash Incorrect Answers.&lt;/b&gt; When this box is checked and you click a wrong square, the square you should have clicked turns red and flashes until your next click, so that you can see where the right answer lies.</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Falsche Antworten blinken lassen.&lt;/b&gt; Ist dieses Kästchen angekreuzt und klicken Sie auf ein falsches Feld, wird das Feld, das Sie hätten anklicken sollen, rot und blinkt bis zu Ihrem nächsten Klick, damit Sie sehen, wo die richtige Antwort liegt.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="65"/>
        <source>&lt;p&gt;&lt;b&gt; Use Sound Effects.&lt;/b&gt; When this box is checked, Quorvia plays sounds at certain points of the game, for instance on a right or a wrong answer. The sounds need working sound hardware.</source>
        <comment>Settings_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Soundeffekte verwenden.&lt;/b&gt; Ist dieses Kästchen angekreuzt, spielt Quorvia an bestimmten Stellen des Spiels Töne ab, zum Beispiel bei einer richtigen oder falschen Antwort. Für die Töne ist funktionierende Sound-Hardware nötig.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="73"/>
        <source>&lt;p&gt;&lt;b&gt; Hide map items not in current level.&lt;/b&gt; Map items that belong only to harder levels are never asked. When this box is checked they are hidden; otherwise they are shown in yellow, and clicking one counts as a wrong answer.</source>
        <translation>&lt;p&gt;&lt;b&gt; Kartenobjekte außerhalb der aktuellen Stufe ausblenden.&lt;/b&gt; Kartenobjekte, die nur zu schwereren Stufen gehören, werden nie abgefragt. Ist dieses Kästchen angekreuzt, werden sie ausgeblendet; andernfalls werden sie gelb angezeigt, und ein Klick auf eines davon zählt als falsche Antwort.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="84"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; New Game&lt;/b&gt;&lt;p&gt; Choose here what you want to play: a level of difficulty, a region, one of its features and the number of questions, and below them the player. Press &lt;b&gt;Ok&lt;/b&gt; to start: the map is shown and you are asked for one item after another, which you answer by clicking its square on the map.</source>
        <comment>New_Game_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Neues Spiel&lt;/b&gt;&lt;p&gt; Wählen Sie hier, was Sie spielen möchten: eine Schwierigkeitsstufe, eine Region, eines ihrer Merkmale und die Anzahl der Fragen, darunter den Spieler. Klicken Sie auf &lt;b&gt;OK&lt;/b&gt;, um zu beginnen: Die Karte wird angezeigt, und Sie werden nach einem Objekt nach dem anderen gefragt, das Sie beantworten, indem Sie sein Feld auf der Karte anklicken.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="92"/>
        <source>Specifies the level of difficulty</source>
        <comment>New_Game_Level - ToolTip</comment>
        <translation>Legt den Schwierigkeitsgrad fest</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="93"/>
        <source>&lt;p&gt;&lt;b&gt; Level&lt;/b&gt;&lt;p&gt; Choose the level of difficulty here. Each level contains all the questions of the easier levels and adds more of its own. Map items of harder levels are never asked: they are hidden on the map or shown in yellow, as set in the settings.</source>
        <comment>New_Game_Level - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Stufe&lt;/b&gt;&lt;p&gt; Wählen Sie hier die Schwierigkeitsstufe. Jede Stufe enthält alle Fragen der leichteren Stufen und fügt eigene hinzu. Kartenobjekte schwererer Stufen werden nie abgefragt: Sie werden je nach Einstellung auf der Karte ausgeblendet oder gelb angezeigt.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="100"/>
        <source>Specifies the geographical region</source>
        <comment>New_Game_Map - ToolTip</comment>
        <translation>Legt die geografische Region fest</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="101"/>
        <source>&lt;p&gt; &lt;b&gt; Map &lt;/b&gt;&lt;p&gt;Specify the geographical region here.</source>
        <comment>New_Game_Map - WhatsThis</comment>
        <translation>&lt;p&gt; &lt;b&gt; Karte &lt;/b&gt;&lt;p&gt;Legen Sie hier die geografische Region fest.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="105"/>
        <source>Specifies the geographical feature</source>
        <comment>New_Game_Feature - ToolTip</comment>
        <translation>Legt das geografische Merkmal fest</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="106"/>
        <source>&lt;p&gt; &lt;b&gt; Feature &lt;/b&gt;&lt;p&gt; Specify the geographical feature here.</source>
        <comment>New_Game_Feature - WhatsThis</comment>
        <translation>&lt;p&gt; &lt;b&gt; Merkmal &lt;/b&gt;&lt;p&gt; Legen Sie hier das geografische Merkmal fest.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="110"/>
        <source>Specifies the number of questions to be posed</source>
        <comment>New_Game_Num_Q - ToolTip</comment>
        <translation>Legt die Anzahl der zu stellenden Fragen fest</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="111"/>
        <source>&lt;p&gt; &lt;b&gt; Number of Questions &lt;/b&gt;&lt;p&gt; Specify the number of questions you&apos;d like to be asked here.&lt;p&gt;&lt;b&gt; use Maximum &lt;/b&gt; &lt;p&gt; If the checkbox is checked, the maximum number of questions will automatically be preselected, when you change the selection in the drop down boxes above.</source>
        <comment>New_Game_Num_Q - WhatsThis</comment>
        <translation>&lt;p&gt; &lt;b&gt; Anzahl der Fragen &lt;/b&gt;&lt;p&gt; Legen Sie hier fest, wie viele Fragen Ihnen gestellt werden sollen.&lt;p&gt;&lt;b&gt; Maximum verwenden &lt;/b&gt; &lt;p&gt; Ist das Kästchen angekreuzt, wird automatisch die größtmögliche Anzahl von Fragen vorausgewählt, sobald Sie die Auswahl in den Listenfeldern darüber ändern.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="119"/>
        <source>Whether to preselect the maximum number of questions</source>
        <comment>New_Game_Num_Q_Max</comment>
        <translation>Ob die größtmögliche Anzahl von Fragen vorausgewählt wird</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="122"/>
        <source>Opens the Level Editor, where you can create and edit your own levels</source>
        <comment>New_Game_Level_Editor - ToolTip</comment>
        <translation>Öffnet den Stufen-Editor, in dem Sie eigene Stufen erstellen und bearbeiten können</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="124"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Edit Levels&lt;/b&gt;&lt;p&gt; Opens the Level Editor, where you can build levels of your own by checking the maps, features and items they should contain. Your levels are kept from one session to the next and appear in the list of levels beside the standard levels.</source>
        <comment>New_Game_Level_Editor - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Stufen bearbeiten&lt;/b&gt;&lt;p&gt; Öffnet den Stufen-Editor, in dem Sie eigene Stufen zusammenstellen, indem Sie die Karten, Merkmale und Objekte ankreuzen, die sie enthalten sollen. Ihre Stufen bleiben von einer Sitzung zur nächsten erhalten und erscheinen in der Stufenliste neben den Standardstufen.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="132"/>
        <source>Print worksheets</source>
        <comment>New_Game_Worksheets - ToolTip</comment>
        <translation>Arbeitsblätter drucken</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="133"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Worksheet&lt;/b&gt;&lt;p&gt; Prints worksheets of the feature chosen above: a questions sheet showing the map with a numbered box at every item, and a solutions sheet that also shows all the names. Use them to practise on paper, away from the computer.</source>
        <comment>New_Game_Worksheets - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Arbeitsblatt&lt;/b&gt;&lt;p&gt; Druckt Arbeitsblätter des oben gewählten Merkmals: ein Fragenblatt, das die Karte mit einem nummerierten Kästchen an jedem Objekt zeigt, und ein Lösungsblatt, das zusätzlich alle Namen zeigt. So können Sie auch ohne Computer auf Papier üben.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="140"/>
        <source>Select the current player</source>
        <comment>New_Game_Player - ToolTip</comment>
        <translation>Den aktuellen Spieler auswählen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="141"/>
        <source>&lt;p&gt;&lt;b&gt; Player&lt;/b&gt;&lt;p&gt; Select the player who is going to play the new game. Every game is recorded for its player and can be viewed in the statistics. Use the &lt;b&gt;Edit Players&lt;/b&gt; button beside the list to add or remove players.</source>
        <comment>New_Game_Player - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Spieler&lt;/b&gt;&lt;p&gt; Wählen Sie den Spieler, der das neue Spiel spielen wird. Jedes Spiel wird für seinen Spieler aufgezeichnet und kann in der Statistik angesehen werden. Mit der Schaltfläche &lt;b&gt;Spieler bearbeiten&lt;/b&gt; neben der Liste fügen Sie Spieler hinzu oder entfernen sie.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="148"/>
        <source>Edit the list of players</source>
        <comment>New_Game_Edit_Players - ToolTip</comment>
        <translation>Die Spielerliste bearbeiten</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="149"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Edit Players&lt;/b&gt;&lt;p&gt; Opens the player editor, where you can add new players and remove players you no longer need. The names are kept for the next time Quorvia starts.</source>
        <comment>New_Game_Edit_Players - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Spieler bearbeiten&lt;/b&gt;&lt;p&gt; Öffnet die Spielerverwaltung, in der Sie neue Spieler hinzufügen und nicht mehr benötigte Spieler entfernen können. Die Namen bleiben für den nächsten Start von Quorvia erhalten.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="156"/>
        <source>Start a new game</source>
        <comment>New_Game_Ok - ToolTip</comment>
        <translation>Ein neues Spiel beginnen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="157"/>
        <source>&lt;p&gt;&lt;img source=%1&gt; Start a new game based on the settings above.</source>
        <comment>New_Game_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt; Ein neues Spiel mit den obigen Einstellungen beginnen.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="161"/>
        <source>Abandon any settings made and close dialog</source>
        <comment>New_Game_Cancel - ToolTip</comment>
        <translation>Alle getroffenen Einstellungen verwerfen und den Dialog schließen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="162"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Closes the dialog without starting a new game. The choices made here are abandoned.</source>
        <comment>New_Game_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Abbrechen&lt;/b&gt;&lt;p&gt; Schließt den Dialog, ohne ein neues Spiel zu beginnen. Die hier getroffene Auswahl wird verworfen.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="169"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Level Editor&lt;/b&gt;&lt;p&gt; Here you build levels of your own. Choose a level in the list on the left and check the maps, features and items it should contain in the list on the right. Use &lt;img source=%2&gt;&lt;b&gt;New&lt;/b&gt; to create a level, &lt;img source=%3&gt;&lt;b&gt;Save&lt;/b&gt; to keep your changes and &lt;img source=%4&gt;&lt;b&gt;Save As&lt;/b&gt; to store them under a new name.</source>
        <comment>LevEd - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Stufen-Editor&lt;/b&gt;&lt;p&gt; Hier stellen Sie eigene Stufen zusammen. Wählen Sie links eine Stufe und kreuzen Sie in der rechten Liste die Karten, Merkmale und Objekte an, die sie enthalten soll. Mit &lt;img source=%2&gt;&lt;b&gt;Neu&lt;/b&gt; erstellen Sie eine Stufe, mit &lt;img source=%3&gt;&lt;b&gt;Speichern&lt;/b&gt; sichern Sie Ihre Änderungen, und mit &lt;img source=%4&gt;&lt;b&gt;Speichern unter&lt;/b&gt; legen Sie sie unter einem neuen Namen ab.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="178"/>
        <source>Select the Current Level</source>
        <comment>LevEd_LvLevs - ToolTip</comment>
        <translation>Die aktuelle Stufe auswählen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="179"/>
        <source>&lt;p&gt;&lt;b&gt; All Levels&lt;/b&gt;&lt;p&gt; Lists every level: the standard levels first, then your own levels by name. Click a level to make it the current level; its contents are shown in the list on the right. Standard levels can be saved under a new name, but they cannot be changed or deleted.</source>
        <comment>LevEd_LvLevs - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Alle Stufen&lt;/b&gt;&lt;p&gt; Listet alle Stufen auf: zuerst die Standardstufen, dann Ihre eigenen Stufen nach Namen. Klicken Sie auf eine Stufe, um sie zur aktuellen Stufe zu machen; ihr Inhalt erscheint in der rechten Liste. Standardstufen können unter einem neuen Namen gespeichert, aber weder geändert noch gelöscht werden.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="187"/>
        <source>The contents of the Current Level</source>
        <comment>LevEd_LvFtrs - ToolTip</comment>
        <translation>Der Inhalt der aktuellen Stufe</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="188"/>
        <source>&lt;p&gt;&lt;b&gt; Current Level&lt;/b&gt;&lt;p&gt; Shows every map, the features of each map and the items of each feature; a check mark means that the current level contains it. Click the boxes to change the level, or select several entries and use &lt;b&gt;Check&lt;/b&gt; or &lt;b&gt;Uncheck&lt;/b&gt;. At least one entry must remain checked in each list.</source>
        <comment>LevEd_LvFtrs - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Aktuelle Stufe&lt;/b&gt;&lt;p&gt; Zeigt jede Karte, die Merkmale jeder Karte und die Objekte jedes Merkmals; ein Haken bedeutet, dass die aktuelle Stufe den Eintrag enthält. Klicken Sie auf die Kästchen, um die Stufe zu ändern, oder wählen Sie mehrere Einträge aus und verwenden Sie &lt;b&gt;Haken setzen&lt;/b&gt; oder &lt;b&gt;Haken entfernen&lt;/b&gt;. In jeder Liste muss mindestens ein Eintrag angekreuzt bleiben.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="196"/>
        <source>Save any modifications to the Current Level</source>
        <comment>LvEd_Save - ToolTip</comment>
        <translation>Alle Änderungen an der aktuellen Stufe speichern</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="197"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Save&lt;/b&gt;&lt;p&gt; Save any modifications to the current level (the one selected in the upper list), thereby overwriting the previous contents of the level. If you wish to also retain the old contents, use &lt;img source=%2&gt;&lt;b&gt;Save As&lt;/b&gt; instead.</source>
        <comment>LvEd_Save - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Speichern&lt;/b&gt;&lt;p&gt; Speichert alle Änderungen an der aktuellen Stufe (der in der oberen Liste ausgewählten) und überschreibt dabei den bisherigen Inhalt der Stufe. Wenn Sie den alten Inhalt ebenfalls behalten möchten, verwenden Sie stattdessen &lt;img source=%2&gt;&lt;b&gt;Speichern unter&lt;/b&gt;.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="204"/>
        <source>Save any modifications to the Current Level under a new name</source>
        <comment>LevEd_SaveAs - ToolTip</comment>
        <translation>Alle Änderungen an der aktuellen Stufe unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="206"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Save As&lt;/b&gt;&lt;p&gt; Saves the contents of the list on the right as a level under a new name, which you are asked to enter. If you enter the name of one of your own levels, you are asked whether to replace it. The names of the standard levels cannot be used.</source>
        <comment>LevEd_SaveAs - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Speichern unter&lt;/b&gt;&lt;p&gt; Speichert den Inhalt der rechten Liste als Stufe unter einem neuen Namen, nach dem Sie gefragt werden. Geben Sie den Namen einer Ihrer eigenen Stufen ein, werden Sie gefragt, ob sie ersetzt werden soll. Die Namen der Standardstufen können nicht verwendet werden.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="214"/>
        <source>Create a new level</source>
        <comment>LvEd_New - ToolTip</comment>
        <translation>Eine neue Stufe erstellen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="215"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; New&lt;/b&gt;&lt;p&gt; Creates a new level under a name that you are asked to enter. The new level starts with all the items of the fullest standard level, so that you can uncheck what you do not want. Up to 20 levels of your own can be created.</source>
        <comment>LvEd_New - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Neu&lt;/b&gt;&lt;p&gt; Erstellt eine neue Stufe unter einem Namen, nach dem Sie gefragt werden. Die neue Stufe enthält zunächst alle Objekte der umfangreichsten Standardstufe, sodass Sie entfernen können, was Sie nicht möchten. Sie können bis zu 20 eigene Stufen anlegen.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="222"/>
        <source>Delete the Current Level</source>
        <comment>LvEd_Delete - ToolTip</comment>
        <translation>Die aktuelle Stufe löschen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="223"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Delete&lt;/b&gt;&lt;p&gt; Deletes the current level at once, without asking. Only your own levels can be deleted; the built-in standard levels cannot. If you delete a level by mistake, close the Level Editor with &lt;b&gt;Cancel&lt;/b&gt; to get it back.</source>
        <comment>LvEd_Delete - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Löschen&lt;/b&gt;&lt;p&gt; Löscht die aktuelle Stufe sofort und ohne Rückfrage. Nur Ihre eigenen Stufen können gelöscht werden, die eingebauten Standardstufen nicht. Haben Sie eine Stufe versehentlich gelöscht, schließen Sie den Stufen-Editor mit &lt;b&gt;Abbrechen&lt;/b&gt;, um sie zurückzuholen.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="230"/>
        <source>Expand all the items in the rightmost listview</source>
        <comment>LvEd_Expand - ToolTip</comment>
        <translation>Alle Einträge in der rechten Liste aufklappen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="231"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Expand&lt;/b&gt;&lt;p&gt; Opens every entry in the list on the right, so that all maps, features and items are shown. Use it to see at a glance what the current level contains.</source>
        <comment>LvEd_Expand - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Aufklappen&lt;/b&gt;&lt;p&gt; Klappt jeden Eintrag der rechten Liste auf, sodass alle Karten, Merkmale und Objekte sichtbar sind. So sehen Sie auf einen Blick, was die aktuelle Stufe enthält.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="238"/>
        <source>Collapse all the items in the rightmost listview</source>
        <comment>LvEd_Collapse - ToolTip</comment>
        <translation>Alle Einträge in der rechten Liste zuklappen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="239"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Collapse&lt;/b&gt;&lt;p&gt; Closes every entry in the list on the right, so that only the maps are shown. This gives a quick overview of the maps in the level.</source>
        <comment>LvEd_Collapse - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Zuklappen&lt;/b&gt;&lt;p&gt; Klappt jeden Eintrag der rechten Liste zu, sodass nur noch die Karten sichtbar sind. So erhalten Sie einen schnellen Überblick über die Karten der Stufe.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="245"/>
        <source>Check all &lt;b&gt;selected&lt;/b&gt; items in the rightmost listview</source>
        <comment>LvEd_Check - ToolTip</comment>
        <translation>Bei allen &lt;b&gt;ausgewählten&lt;/b&gt; Einträgen der rechten Liste einen Haken setzen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="247"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Check&lt;/b&gt;&lt;p&gt; Checks all &lt;b&gt;selected&lt;/b&gt; entries in the list on the right. Select several entries with the mouse while holding Shift or Ctrl, then press this button to add them all to the level at once.</source>
        <comment>LvEd_Check - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Haken setzen&lt;/b&gt;&lt;p&gt; Setzt bei allen &lt;b&gt;ausgewählten&lt;/b&gt; Einträgen der rechten Liste einen Haken. Wählen Sie mit der Maus bei gedrückter Umschalt- oder Strg-Taste mehrere Einträge aus und klicken Sie dann auf diese Schaltfläche, um sie alle auf einmal in die Stufe aufzunehmen.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="254"/>
        <source>Uncheck all &lt;b&gt;selected&lt;/b&gt; items in the rightmost listview</source>
        <comment>LvEd_UnCheck - ToolTip</comment>
        <translation>Bei allen &lt;b&gt;ausgewählten&lt;/b&gt; Einträgen der rechten Liste den Haken entfernen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="256"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Uncheck&lt;/b&gt;&lt;p&gt; Unchecks all &lt;b&gt;selected&lt;/b&gt; entries in the list on the right, which removes them from the level. At least one entry must remain checked in each list.</source>
        <comment>LvEd_UnCheck - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Haken entfernen&lt;/b&gt;&lt;p&gt; Entfernt bei allen &lt;b&gt;ausgewählten&lt;/b&gt; Einträgen der rechten Liste den Haken und nimmt sie damit aus der Stufe heraus. In jeder Liste muss mindestens ein Eintrag angekreuzt bleiben.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="263"/>
        <source>Accept all changes and close</source>
        <comment>LvEd_Ok - ToolTip</comment>
        <translation>Alle Änderungen übernehmen und schließen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="264"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ok&lt;/b&gt;&lt;p&gt; Accepts all changes and closes the Level Editor. If the current level has unsaved changes, you are first asked whether to save them.</source>
        <comment>LvEd_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; OK&lt;/b&gt;&lt;p&gt; Übernimmt alle Änderungen und schließt den Stufen-Editor. Hat die aktuelle Stufe ungespeicherte Änderungen, werden Sie zuerst gefragt, ob sie gespeichert werden sollen.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="270"/>
        <source>Abandon all changes and close</source>
        <comment>LvEd_Cancel - ToolTip</comment>
        <translation>Alle Änderungen verwerfen und schließen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="271"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Closes the Level Editor and abandons the changes to the list of levels: levels created since it was opened are removed, and deleted levels come back. Changes already saved into existing levels are kept.</source>
        <comment>LvEd_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Abbrechen&lt;/b&gt;&lt;p&gt; Schließt den Stufen-Editor und verwirft die Änderungen an der Stufenliste: Seit dem Öffnen erstellte Stufen werden entfernt, gelöschte Stufen kehren zurück. Bereits in bestehenden Stufen gespeicherte Änderungen bleiben erhalten.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="279"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Worksheets&lt;/b&gt;&lt;p&gt; Prints worksheets of the feature named at the top. Choose the sheets you want, the questions sheet, the solutions sheet or both, then press &lt;b&gt;Print&lt;/b&gt;; the print dialog opens for each sheet.</source>
        <comment>Ws_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Arbeitsblätter&lt;/b&gt;&lt;p&gt; Druckt Arbeitsblätter des oben genannten Merkmals. Wählen Sie die gewünschten Blätter – das Fragenblatt, das Lösungsblatt oder beide – und klicken Sie dann auf &lt;b&gt;Drucken&lt;/b&gt;; für jedes Blatt öffnet sich der Druckdialog.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="286"/>
        <source>Accept and Print now</source>
        <comment>Ws_Dlg_Print - ToolTip</comment>
        <translation>Übernehmen und jetzt drucken</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="287"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Print&lt;/b&gt;&lt;p&gt; Prints the selected sheets now. The print dialog opens for each sheet in turn, so that you can choose the printer; cancelling it skips that sheet only.</source>
        <comment>Ws_Dlg_Print - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Drucken&lt;/b&gt;&lt;p&gt; Druckt die gewählten Blätter sofort. Für jedes Blatt öffnet sich nacheinander der Druckdialog, in dem Sie den Drucker wählen; brechen Sie ihn ab, wird nur dieses Blatt übersprungen.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="294"/>
        <source>Abandon changes and close</source>
        <comment>Ws_Dlg_Cancel - ToolTip</comment>
        <translation>Änderungen verwerfen und schließen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="295"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Closes the dialog without printing anything. Worksheets can be printed at any time from the New Game dialog.</source>
        <comment>Ws_Dlg_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Abbrechen&lt;/b&gt;&lt;p&gt; Schließt den Dialog, ohne etwas zu drucken. Arbeitsblätter können jederzeit aus dem Dialog „Neues Spiel“ gedruckt werden.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="301"/>
        <source>Include questions sheet</source>
        <comment>Ws_Dlg_Questions - ToolTip</comment>
        <translation>Fragenblatt mitdrucken</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="302"/>
        <source>&lt;p&gt;&lt;b&gt; Questions&lt;/b&gt;&lt;p&gt; Prints a questions sheet: the map with a numbered box at every item, but without any names. Write the names beside the numbers to test yourself.</source>
        <comment>Ws_Dlg_Questions - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Fragen&lt;/b&gt;&lt;p&gt; Druckt ein Fragenblatt: die Karte mit einem nummerierten Kästchen an jedem Objekt, aber ohne Namen. Schreiben Sie die Namen neben die Nummern, um sich selbst zu prüfen.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="308"/>
        <source>Include solutions sheet</source>
        <comment>Ws_Dlg_Solutions - ToolTip</comment>
        <translation>Lösungsblatt mitdrucken</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="309"/>
        <source>&lt;p&gt;&lt;b&gt; Solutions&lt;/b&gt;&lt;p&gt; Prints a solutions sheet: the same map and numbers as on the questions sheet, together with the names of all items. Use it to check the answers written on the questions sheet.</source>
        <comment>Ws_Dlg_Solutions - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Lösungen&lt;/b&gt;&lt;p&gt; Druckt ein Lösungsblatt: dieselbe Karte mit denselben Nummern wie auf dem Fragenblatt, dazu die Namen aller Objekte. Damit können Sie die auf dem Fragenblatt notierten Antworten überprüfen.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="316"/>
        <source>Feature that will be printed</source>
        <comment>Ws_Dlg_FtrLab - ToolTip</comment>
        <translation>Das Merkmal, das gedruckt wird</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="317"/>
        <source>&lt;p&gt;&lt;b&gt; Feature&lt;/b&gt;&lt;p&gt; The map, the feature and the level of the sheets to be printed. It is the feature chosen in the New Game dialog; to print another one, close this dialog and choose it there.</source>
        <comment>Ws_Dlg_FtrLab - </comment>
        <translation>&lt;p&gt;&lt;b&gt; Merkmal&lt;/b&gt;&lt;p&gt; Die Karte, das Merkmal und die Stufe der zu druckenden Blätter. Es ist das im Dialog „Neues Spiel“ gewählte Merkmal; um ein anderes zu drucken, schließen Sie diesen Dialog und wählen Sie es dort.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="325"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Edit Players&lt;/b&gt;&lt;p&gt; Here you add and remove players. Every game is recorded for the player who played it, and the results of all players can be viewed with &lt;img source=%2&gt;&lt;b&gt;Statistics&lt;/b&gt;. The changes take effect when you press &lt;b&gt;Ok&lt;/b&gt;.</source>
        <comment>EdPlayers_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Spieler bearbeiten&lt;/b&gt;&lt;p&gt; Hier fügen Sie Spieler hinzu und entfernen sie. Jedes Spiel wird für den Spieler aufgezeichnet, der es gespielt hat, und die Ergebnisse aller Spieler können Sie unter &lt;img source=%2&gt;&lt;b&gt;Statistik&lt;/b&gt; ansehen. Die Änderungen werden wirksam, wenn Sie auf &lt;b&gt;OK&lt;/b&gt; klicken.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="333"/>
        <source>List of all players</source>
        <comment>EdPlayers_Dlg_Lv - ToolTip</comment>
        <translation>Liste aller Spieler</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="334"/>
        <source>&lt;p&gt;&lt;b&gt; Players&lt;/b&gt;&lt;p&gt; Lists all players by name. To remove a player, select it here and press &lt;img source=%1&gt;&lt;b&gt;Remove&lt;/b&gt;. The default player cannot be removed.</source>
        <comment>EdPlayers_Dlg_Lv - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;b&gt; Spieler&lt;/b&gt;&lt;p&gt; Listet alle Spieler nach Namen auf. Um einen Spieler zu entfernen, wählen Sie ihn hier aus und klicken Sie auf &lt;img source=%1&gt;&lt;b&gt;Entfernen&lt;/b&gt;. Der Standardspieler kann nicht entfernt werden.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="340"/>
        <source>Add a new player</source>
        <comment>EdPlayers_Dlg_Add - ToolTip</comment>
        <translation>Einen neuen Spieler hinzufügen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="341"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Add&lt;/b&gt;&lt;p&gt; Adds a new player. You are asked to enter a name, which must differ from the names of the other players.</source>
        <comment>EdPlayers_Dlg_Add - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Hinzufügen&lt;/b&gt;&lt;p&gt; Fügt einen neuen Spieler hinzu. Sie werden nach einem Namen gefragt, der sich von den Namen der anderen Spieler unterscheiden muss.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="347"/>
        <source>Remove the currently selected player</source>
        <comment>EdPlayers_Dlg_Remove - ToolTip</comment>
        <translation>Den ausgewählten Spieler entfernen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="348"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Remove&lt;/b&gt;&lt;p&gt; Removes the selected player, who then no longer appears in the list of players of the &lt;img source=%2&gt;&lt;b&gt;New Game&lt;/b&gt; dialog. The default player cannot be removed.</source>
        <comment>EdPlayers_Dlg_Remove - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Entfernen&lt;/b&gt;&lt;p&gt; Entfernt den ausgewählten Spieler, der dann nicht mehr in der Spielerliste des Dialogs &lt;img source=%2&gt;&lt;b&gt;Neues Spiel&lt;/b&gt; erscheint. Der Standardspieler kann nicht entfernt werden.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="355"/>
        <source>Accept all changes and close</source>
        <comment>EdPlayers_Dlg_Ok - ToolTip</comment>
        <translation>Alle Änderungen übernehmen und schließen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="356"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ok&lt;/b&gt;&lt;p&gt; Accepts all changes to the list of players and closes the dialog. The player selected in the list becomes the player of the New Game dialog.</source>
        <comment>EdPlayers_Dlg_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; OK&lt;/b&gt;&lt;p&gt; Übernimmt alle Änderungen an der Spielerliste und schließt den Dialog. Der in der Liste ausgewählte Spieler wird zum Spieler im Dialog „Neues Spiel“.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="362"/>
        <source>Abandon all changes and close</source>
        <comment>EdPlayers_Dlg_Cancel - ToolTip</comment>
        <translation>Alle Änderungen verwerfen und schließen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="363"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Abandons all changes and closes the dialog: players added are removed again, and players removed come back.</source>
        <comment>EdPlayers_Dlg_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Abbrechen&lt;/b&gt;&lt;p&gt; Verwirft alle Änderungen und schließt den Dialog: Hinzugefügte Spieler werden wieder entfernt, entfernte Spieler kehren zurück.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="370"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Statistics&lt;/b&gt;&lt;p&gt; Shows, for each player, every game played since Quorvia was started, with every question asked and whether it was answered right. Click a column header to sort the list by that column, and click it again to reverse the order. The score reads &lt;b&gt;right/answered (questions)&lt;/b&gt;: the right answers, the answers given so far and the number of questions of the game.</source>
        <comment>Stats_Dlg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Statistik&lt;/b&gt;&lt;p&gt; Zeigt für jeden Spieler alle Spiele seit dem Start von Quorvia, mit jeder gestellten Frage und ob sie richtig beantwortet wurde. Klicken Sie auf einen Spaltenkopf, um die Liste nach dieser Spalte zu sortieren, und ein zweites Mal, um die Reihenfolge umzukehren. Der Punktestand lautet &lt;b&gt;richtig/beantwortet (Fragen)&lt;/b&gt;: die richtigen Antworten, die bisher gegebenen Antworten und die Anzahl der Fragen des Spiels.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="379"/>
        <source>Player performance details</source>
        <comment>Stats_Dlg_Lv - ToolTip</comment>
        <translation>Einzelheiten zu den Leistungen der Spieler</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="380"/>
        <source>&lt;p&gt;Shows details of the performance of all players.</source>
        <comment>Stats_Dlg_Lv - WhatsThis</comment>
        <translation>&lt;p&gt;Zeigt Einzelheiten zu den Leistungen aller Spieler.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="383"/>
        <source>Close the dialog</source>
        <comment>Stats_Dlg_Ok - ToolTip</comment>
        <translation>Den Dialog schließen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="384"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ok&lt;/b&gt;&lt;p&gt; Closes the statistics. The results are kept while Quorvia runs, but they are not saved when it ends.</source>
        <comment>Stats_Dlg_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; OK&lt;/b&gt;&lt;p&gt; Schließt die Statistik. Die Ergebnisse bleiben erhalten, solange Quorvia läuft, werden beim Beenden aber nicht gespeichert.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="392"/>
        <source>Expand all the items in the listview</source>
        <comment>Stats_Dlg_Expand - ToolTip</comment>
        <translation>Alle Einträge der Liste aufklappen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="393"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Expand&lt;/b&gt;&lt;p&gt; Opens every entry of the list, so that all games of every player and all answers of every game are shown.</source>
        <comment>Stats_Dlg_Expand - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Aufklappen&lt;/b&gt;&lt;p&gt; Klappt jeden Eintrag der Liste auf, sodass alle Spiele jedes Spielers und alle Antworten jedes Spiels sichtbar sind.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="399"/>
        <source>Collapse all the items in the listview</source>
        <comment>StatsDlg_Collapse - ToolTip</comment>
        <translation>Alle Einträge der Liste zuklappen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="400"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Collapse&lt;/b&gt;&lt;p&gt; Closes every entry of the list, so that only the players are shown. A single player or game can then be opened by clicking the sign beside it.</source>
        <comment>StatsDlg_Collapse - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Zuklappen&lt;/b&gt;&lt;p&gt; Klappt jeden Eintrag der Liste zu, sodass nur noch die Spieler sichtbar sind. Einzelne Spieler oder Spiele öffnen Sie dann mit einem Klick auf das Zeichen daneben.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="409"/>
        <source>Accept changes and close</source>
        <comment>Settings_Dlg_Ok - ToolTip</comment>
        <translation>Änderungen übernehmen und schließen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="410"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Ok&lt;/b&gt;&lt;p&gt; Keeps the changes made and closes the dialog. The settings are saved when you exit Quorvia.</source>
        <comment>Settings_Dlg_Ok - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; OK&lt;/b&gt;&lt;p&gt; Behält die vorgenommenen Änderungen bei und schließt den Dialog. Die Einstellungen werden beim Beenden von Quorvia gespeichert.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="416"/>
        <source>Abandon changes and close</source>
        <comment>Settings_Dlg_Cancel - ToolTip</comment>
        <translation>Änderungen verwerfen und schließen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="417"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Cancel&lt;/b&gt;&lt;p&gt; Abandons the changes and closes the dialog: every setting goes back to the value it had when the dialog was opened.</source>
        <comment>Settings_Dlg_Cancel - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Abbrechen&lt;/b&gt;&lt;p&gt; Verwirft die Änderungen und schließt den Dialog: Jede Einstellung erhält wieder den Wert, den sie beim Öffnen des Dialogs hatte.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="423"/>
        <source>Set a Style for Quorvia</source>
        <comment>Settings_Dlg_Style - ToolTip</comment>
        <translation>Einen Stil für Quorvia festlegen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="426"/>
        <source>Set the Language used by Quorvia</source>
        <comment>Settings_Dlg_Lang - ToolTip</comment>
        <translation>Die von Quorvia verwendete Sprache festlegen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="429"/>
        <source>Flash button player should have clicked if they click a wrong one</source>
        <comment>Settings_Dlg_Flash - ToolTip</comment>
        <translation>Bei einer falschen Antwort das Feld blinken lassen, das der Spieler hätte anklicken sollen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="433"/>
        <source>Play sounds at certain points during the game</source>
        <comment>Settings_Dlg_Sound - ToolTip</comment>
        <translation>An bestimmten Stellen im Spiel Töne abspielen</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="436"/>
        <source>Hide map items not in current level</source>
        <comment>Settings_Dlg_HideOtherMapItems - ToolTip</comment>
        <translation>Kartenobjekte außerhalb der aktuellen Stufe ausblenden</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="439"/>
        <source>Details of the current state of the game</source>
        <comment>ScoreWidg - ToolTip</comment>
        <translation>Einzelheiten zum aktuellen Spielstand</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="440"/>
        <source>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Game Details&lt;/b&gt;&lt;p&gt; Shows the player, the level, the map and the feature of the current game, the score and whether the previous answer was right; at the bottom it names the item to find. The score reads &lt;b&gt;right/answered (questions)&lt;/b&gt;. The close button of this window does not close it but switches to a minimal view that shows only the question; press it again to get the full view back.</source>
        <comment>ScoreWidg - WhatsThis</comment>
        <translation>&lt;p&gt;&lt;img source=%1&gt;&lt;b&gt; Spieldetails&lt;/b&gt;&lt;p&gt; Zeigt den Spieler, die Stufe, die Karte und das Merkmal des aktuellen Spiels, den Punktestand und ob die vorige Antwort richtig war; unten steht das gesuchte Objekt. Der Punktestand lautet &lt;b&gt;richtig/beantwortet (Fragen)&lt;/b&gt;. Die Schließen-Schaltfläche dieses Fensters schließt es nicht, sondern schaltet auf eine verkleinerte Ansicht um, die nur die Frage zeigt; ein weiterer Klick darauf stellt die volle Ansicht wieder her.</translation>
    </message>
    <message>
        <location filename="../../services/HelpTexts.cpp" line="450"/>
        <source>Minimal version of the game details dialog. &lt;p&gt; To restore the full game details screen click on the &lt;img source=%1&gt; tool button</source>
        <comment>ScoreWidg_Min - WhatsThis</comment>
        <translation>Verkleinerte Ansicht des Dialogs mit den Spieldetails. &lt;p&gt; Um die vollständige Anzeige der Spieldetails wiederherzustellen, klicken Sie auf die Schaltfläche &lt;img source=%1&gt;</translation>
    </message>
</context>
</TS>
