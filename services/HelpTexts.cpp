// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/HelpTexts.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// One English source with its translator comment. A null source means the
// text does not exist; an empty source stands for an empty text that is not
// translated.
struct SourceText
{
    // Points at a string literal from the tables below, so it lives as long as the program; a null
    // pointer makes translated() return a null QString.
    const char *source;
    // Passed to QCoreApplication::translate as its disambiguation; with the context "Help" and the
    // source it forms the key a translation is found by, so both strings must stay exactly as
    // lupdate recorded them or existing translations no longer match.
    const char *comment;
};

// Used for a text the control does not have: translated() turns it into a null QString, which
// setHelpTexts() skips for What's This and installs as an empty tool tip.
constexpr SourceText kNone = {nullptr, nullptr};
// Used for the dialogs' own tool tips: translated() turns the empty source into an empty, non-null
// QString without asking any translator.
constexpr SourceText kEmpty = {"", nullptr};

// The What's This text is the id's own unless it borrows another id's.
constexpr int kOwn = -1;

// One help id's texts. QT_TRANSLATE_NOOP3 expands to a two-element braced initializer, which is
// why SourceText can be filled straight from it and every entry below is a plain aggregate.
struct HelpEntry
{
    // kEmpty for the dialogs themselves, kNone where the control has none; entry 52 is kNone here
    // and gets its tool tip from its What's This text instead.
    SourceText toolTip;
    // Ignored when whatsThisOf names another id or the id is the settings dialog, and kNone in
    // those entries.
    SourceText whatsThis;
    // Must not exceed 4, the size of icons, since whatsThisText() reads exactly this many slots.
    int iconCount;         // icon numbers that fill %1, %2, ... in order
    // Unused slots are value-initialised to 0; entry 12's {14, 9, 11, 12} with iconCount 4 fills
    // its %1 to %4 in that order.
    int icons[4];
    // Ids 5 and 46 to 50 borrow, and each target (4 and 43) is itself kOwn, so the lookup ends
    // after one step.
    int whatsThisOf;       // kOwn, or the id whose What's This text is shown
    // Set only for entry 52, whose tool tip is kNone: helpText() then returns the filled What's
    // This text as the tool tip.
    bool toolTipIsWhatsThis;
};

// The settings dialog's What's This text, made of pieces that are translated
// one by one; each piece has at most one image.
struct SettingsPiece
{
    // Each piece is looked up under its own source and comment, so the translation key is per
    // piece, not per dialog.
    SourceText text;
    // Fills that piece's %1 only; the pieces marked -1 have no image placeholder.
    int icon; // -1: no image
};

// Joined in this order by settingsWhatsThis(), so the array order is the order of the paragraphs
// in the settings dialog's What's This text.
const SettingsPiece kSettingsPieces[] = {
    {QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b>Settings. </b><p> Here you can specify settings that customise "
                        "Quorvia, such as the style, animation of wrong answers, and sound effects. The settings "
                        "made here get saved when you exit Quorvia and will be loaded automatically the next time "
                        "the game starts. <p> <hr>",
                        "Settings_Dlg - WhatsThis"),
     27},
    {QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Style.</b> Quorvia has a new Style Engine which allows you to "
                        "specify any of the styles listed here. Select a new style and watch Quorvia adopt the "
                        "new <em>look and feel </em>.",
                        "Settings_Dlg - WhatsThis"),
     24},
    {QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Language.</b> You can choose which language Quorvia should use.",
                        "Settings_Dlg - WhatsThis"),
     25},
    {QT_TRANSLATE_NOOP3("Help",
                        "<p><b> Flash Incorrect Answers.</b> When this box is checked and you click a wrong "
                        "square, the square you should have clicked turns red and flashes until your next click, "
                        "so that you can see where the right answer lies.",
                        "Settings_Dlg - WhatsThis"),
     -1},
    {QT_TRANSLATE_NOOP3("Help",
                        "<p><b> Use Sound Effects.</b> When this box is checked, Quorvia plays sounds at certain "
                        "points of the game, for instance on a right or a wrong answer. The sounds need working "
                        "sound hardware.",
                        "Settings_Dlg - WhatsThis"),
     -1},
    // This piece has never had a translator comment; its translation is
    // looked up without one.
    {{QT_TRANSLATE_NOOP("Help",
                        "<p><b> Hide map items not in current level.</b> Map items that belong only to harder "
                        "levels are never asked. When this box is checked they are hidden; otherwise they are "
                        "shown in yellow, and clicking one counts as a wrong answer."),
      nullptr},
     -1},
};

const HelpEntry kHelp[] = {
    // 0
    {kNone,
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> New Game</b><p> Choose here what you want to play: a level of "
                        "difficulty, a region, one of its features and the number of questions, and below them "
                        "the player. Press <b>Ok</b> to start: the map is shown and you are asked for one item "
                        "after another, which you answer by clicking its square on the map.",
                        "New_Game_Dlg - WhatsThis"),
     1, {16}, kOwn, false},
    // 1
    {QT_TRANSLATE_NOOP3("Help", "Specifies the level of difficulty", "New_Game_Level - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><b> Level</b><p> Choose the level of difficulty here. Each level contains all the "
                        "questions of the easier levels and adds more of its own. Map items of harder levels are "
                        "never asked: they are hidden on the map or shown in yellow, as set in the settings.",
                        "New_Game_Level - WhatsThis"),
     0, {}, kOwn, false},
    // 2
    {QT_TRANSLATE_NOOP3("Help", "Specifies the geographical region", "New_Game_Map - ToolTip"),
     QT_TRANSLATE_NOOP3("Help", "<p> <b> Map </b><p>Specify the geographical region here.",
                        "New_Game_Map - WhatsThis"),
     0, {}, kOwn, false},
    // 3
    {QT_TRANSLATE_NOOP3("Help", "Specifies the geographical feature", "New_Game_Feature - ToolTip"),
     QT_TRANSLATE_NOOP3("Help", "<p> <b> Feature </b><p> Specify the geographical feature here.",
                        "New_Game_Feature - WhatsThis"),
     0, {}, kOwn, false},
    // 4
    {QT_TRANSLATE_NOOP3("Help", "Specifies the number of questions to be posed", "New_Game_Num_Q - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p> <b> Number of Questions </b><p> Specify the number of questions you'd like to be "
                        "asked here.<p><b> use Maximum </b> <p> If the checkbox is checked, the maximum number of "
                        "questions will automatically be preselected, when you change the selection in the drop "
                        "down boxes above.",
                        "New_Game_Num_Q - WhatsThis"),
     0, {}, kOwn, false},
    // 5
    {QT_TRANSLATE_NOOP3("Help", "Whether to preselect the maximum number of questions", "New_Game_Num_Q_Max"),
     kNone, 0, {}, 4, false},
    // 6
    {QT_TRANSLATE_NOOP3("Help", "Opens the Level Editor, where you can create and edit your own levels",
                        "New_Game_Level_Editor - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Edit Levels</b><p> Opens the Level Editor, where you can build "
                        "levels of your own by checking the maps, features and items they should contain. Your "
                        "levels are kept from one session to the next and appear in the list of levels beside "
                        "the standard levels.",
                        "New_Game_Level_Editor - WhatsThis"),
     1, {14}, kOwn, false},
    // 7
    {QT_TRANSLATE_NOOP3("Help", "Print worksheets", "New_Game_Worksheets - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Worksheet</b><p> Prints worksheets of the feature chosen above: a "
                        "questions sheet showing the map with a numbered box at every item, and a solutions sheet "
                        "that also shows all the names. Use them to practise on paper, away from the computer.",
                        "New_Game_Worksheets - WhatsThis"),
     1, {15}, kOwn, false},
    // 8
    {QT_TRANSLATE_NOOP3("Help", "Select the current player", "New_Game_Player - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><b> Player</b><p> Select the player who is going to play the new game. Every game is "
                        "recorded for its player and can be viewed in the statistics. Use the <b>Edit "
                        "Players</b> button beside the list to add or remove players.",
                        "New_Game_Player - WhatsThis"),
     0, {}, kOwn, false},
    // 9
    {QT_TRANSLATE_NOOP3("Help", "Edit the list of players", "New_Game_Edit_Players - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Edit Players</b><p> Opens the player editor, where you can add new "
                        "players and remove players you no longer need. The names are kept for the next time "
                        "Quorvia starts.",
                        "New_Game_Edit_Players - WhatsThis"),
     1, {13}, kOwn, false},
    // 10
    {QT_TRANSLATE_NOOP3("Help", "Start a new game", "New_Game_Ok - ToolTip"),
     QT_TRANSLATE_NOOP3("Help", "<p><img source=%1> Start a new game based on the settings above.",
                        "New_Game_Ok - WhatsThis"),
     1, {0}, kOwn, false},
    // 11
    {QT_TRANSLATE_NOOP3("Help", "Abandon any settings made and close dialog", "New_Game_Cancel - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Cancel</b><p> Closes the dialog without starting a new game. The "
                        "choices made here are abandoned.",
                        "New_Game_Cancel - WhatsThis"),
     1, {1}, kOwn, false},
    // 12
    {kEmpty,
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Level Editor</b><p> Here you build levels of your own. Choose a "
                        "level in the list on the left and check the maps, features and items it should contain "
                        "in the list on the right. Use <img source=%2><b>New</b> to create a level, <img "
                        "source=%3><b>Save</b> to keep your changes and <img source=%4><b>Save As</b> to store "
                        "them under a new name.",
                        "LevEd - WhatsThis"),
     4, {14, 9, 11, 12}, kOwn, false},
    // 13
    {QT_TRANSLATE_NOOP3("Help", "Select the Current Level", "LevEd_LvLevs - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><b> All Levels</b><p> Lists every level: the standard levels first, then your own "
                        "levels by name. Click a level to make it the current level; its contents are shown in "
                        "the list on the right. Standard levels can be saved under a new name, but they cannot be "
                        "changed or deleted.",
                        "LevEd_LvLevs - WhatsThis"),
     0, {}, kOwn, false},
    // 14
    {QT_TRANSLATE_NOOP3("Help", "The contents of the Current Level", "LevEd_LvFtrs - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><b> Current Level</b><p> Shows every map, the features of each map and the items of "
                        "each feature; a check mark means that the current level contains it. Click the boxes to "
                        "change the level, or select several entries and use <b>Check</b> or <b>Uncheck</b>. At "
                        "least one entry must remain checked in each list.",
                        "LevEd_LvFtrs - WhatsThis"),
     0, {}, kOwn, false},
    // 15
    {QT_TRANSLATE_NOOP3("Help", "Save any modifications to the Current Level", "LvEd_Save - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Save</b><p> Save any modifications to the current level (the one "
                        "selected in the upper list), thereby overwriting the previous contents of the level. If "
                        "you wish to also retain the old contents, use <img source=%2><b>Save As</b> instead.",
                        "LvEd_Save - WhatsThis"),
     2, {11, 12}, kOwn, false},
    // 16
    {QT_TRANSLATE_NOOP3("Help", "Save any modifications to the Current Level under a new name",
                        "LevEd_SaveAs - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Save As</b><p> Saves the contents of the list on the right as a "
                        "level under a new name, which you are asked to enter. If you enter the name of one of "
                        "your own levels, you are asked whether to replace it. The names of the standard levels "
                        "cannot be used.",
                        "LevEd_SaveAs - WhatsThis"),
     1, {12}, kOwn, false},
    // 17
    {QT_TRANSLATE_NOOP3("Help", "Create a new level", "LvEd_New - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> New</b><p> Creates a new level under a name that you are asked to "
                        "enter. The new level starts with all the items of the fullest standard level, so that "
                        "you can uncheck what you do not want. Up to 20 levels of your own can be created.",
                        "LvEd_New - WhatsThis"),
     1, {9}, kOwn, false},
    // 18
    {QT_TRANSLATE_NOOP3("Help", "Delete the Current Level", "LvEd_Delete - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Delete</b><p> Deletes the current level at once, without asking. "
                        "Only your own levels can be deleted; the built-in standard levels cannot. If you delete "
                        "a level by mistake, close the Level Editor with <b>Cancel</b> to get it back.",
                        "LvEd_Delete - WhatsThis"),
     1, {10}, kOwn, false},
    // 19
    {QT_TRANSLATE_NOOP3("Help", "Expand all the items in the rightmost listview", "LvEd_Expand - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Expand</b><p> Opens every entry in the list on the right, so that "
                        "all maps, features and items are shown. Use it to see at a glance what the current level "
                        "contains.",
                        "LvEd_Expand - WhatsThis"),
     1, {20}, kOwn, false},
    // 20
    {QT_TRANSLATE_NOOP3("Help", "Collapse all the items in the rightmost listview", "LvEd_Collapse - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Collapse</b><p> Closes every entry in the list on the right, so "
                        "that only the maps are shown. This gives a quick overview of the maps in the level.",
                        "LvEd_Collapse - WhatsThis"),
     1, {19}, kOwn, false},
    // 21
    {QT_TRANSLATE_NOOP3("Help", "Check all <b>selected</b> items in the rightmost listview",
                        "LvEd_Check - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Check</b><p> Checks all <b>selected</b> entries in the list on the "
                        "right. Select several entries with the mouse while holding Shift or Ctrl, then press "
                        "this button to add them all to the level at once.",
                        "LvEd_Check - WhatsThis"),
     1, {21}, kOwn, false},
    // 22
    {QT_TRANSLATE_NOOP3("Help", "Uncheck all <b>selected</b> items in the rightmost listview",
                        "LvEd_UnCheck - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Uncheck</b><p> Unchecks all <b>selected</b> entries in the list on "
                        "the right, which removes them from the level. At least one entry must remain checked in "
                        "each list.",
                        "LvEd_UnCheck - WhatsThis"),
     1, {22}, kOwn, false},
    // 23
    {QT_TRANSLATE_NOOP3("Help", "Accept all changes and close", "LvEd_Ok - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Ok</b><p> Accepts all changes and closes the Level Editor. If the "
                        "current level has unsaved changes, you are first asked whether to save them.",
                        "LvEd_Ok - WhatsThis"),
     1, {0}, kOwn, false},
    // 24
    {QT_TRANSLATE_NOOP3("Help", "Abandon all changes and close", "LvEd_Cancel - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Cancel</b><p> Closes the Level Editor and abandons the changes to "
                        "the list of levels: levels created since it was opened are removed, and deleted levels "
                        "come back. Changes already saved into existing levels are kept.",
                        "LvEd_Cancel - WhatsThis"),
     1, {1}, kOwn, false},
    // 25
    {kEmpty,
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Worksheets</b><p> Prints worksheets of the feature named at the "
                        "top. Choose the sheets you want, the questions sheet, the solutions sheet or both, then "
                        "press <b>Print</b>; the print dialog opens for each sheet.",
                        "Ws_Dlg - WhatsThis"),
     1, {15}, kOwn, false},
    // 26
    {QT_TRANSLATE_NOOP3("Help", "Accept and Print now", "Ws_Dlg_Print - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Print</b><p> Prints the selected sheets now. The print dialog opens "
                        "for each sheet in turn, so that you can choose the printer; cancelling it skips that "
                        "sheet only.",
                        "Ws_Dlg_Print - WhatsThis"),
     1, {15}, kOwn, false},
    // 27
    {QT_TRANSLATE_NOOP3("Help", "Abandon changes and close", "Ws_Dlg_Cancel - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Cancel</b><p> Closes the dialog without printing anything. "
                        "Worksheets can be printed at any time from the New Game dialog.",
                        "Ws_Dlg_Cancel - WhatsThis"),
     1, {1}, kOwn, false},
    // 28
    {QT_TRANSLATE_NOOP3("Help", "Include questions sheet", "Ws_Dlg_Questions - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><b> Questions</b><p> Prints a questions sheet: the map with a numbered box at every "
                        "item, but without any names. Write the names beside the numbers to test yourself.",
                        "Ws_Dlg_Questions - WhatsThis"),
     0, {}, kOwn, false},
    // 29
    {QT_TRANSLATE_NOOP3("Help", "Include solutions sheet", "Ws_Dlg_Solutions - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><b> Solutions</b><p> Prints a solutions sheet: the same map and numbers as on the "
                        "questions sheet, together with the names of all items. Use it to check the answers "
                        "written on the questions sheet.",
                        "Ws_Dlg_Solutions - WhatsThis"),
     0, {}, kOwn, false},
    // 30
    {QT_TRANSLATE_NOOP3("Help", "Feature that will be printed", "Ws_Dlg_FtrLab - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><b> Feature</b><p> The map, the feature and the level of the sheets to be printed. "
                        "It is the feature chosen in the New Game dialog; to print another one, close this dialog "
                        "and choose it there.",
                        "Ws_Dlg_FtrLab - "),
     0, {}, kOwn, false},
    // 31
    {kEmpty,
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Edit Players</b><p> Here you add and remove players. Every game "
                        "is recorded for the player who played it, and the results of all players can be viewed "
                        "with <img source=%2><b>Statistics</b>. The changes take effect when you press "
                        "<b>Ok</b>.",
                        "EdPlayers_Dlg - WhatsThis"),
     2, {13, 18}, kOwn, false},
    // 32
    {QT_TRANSLATE_NOOP3("Help", "List of all players", "EdPlayers_Dlg_Lv - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><b> Players</b><p> Lists all players by name. To remove a player, select it here and "
                        "press <img source=%1><b>Remove</b>. The default player cannot be removed.",
                        "EdPlayers_Dlg_Lv - WhatsThis"),
     1, {3}, kOwn, false},
    // 33
    {QT_TRANSLATE_NOOP3("Help", "Add a new player", "EdPlayers_Dlg_Add - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Add</b><p> Adds a new player. You are asked to enter a name, which "
                        "must differ from the names of the other players.",
                        "EdPlayers_Dlg_Add - WhatsThis"),
     1, {2}, kOwn, false},
    // 34
    {QT_TRANSLATE_NOOP3("Help", "Remove the currently selected player", "EdPlayers_Dlg_Remove - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Remove</b><p> Removes the selected player, who then no longer "
                        "appears in the list of players of the <img source=%2><b>New Game</b> dialog. The "
                        "default player cannot be removed.",
                        "EdPlayers_Dlg_Remove - WhatsThis"),
     2, {3, 16}, kOwn, false},
    // 35
    {QT_TRANSLATE_NOOP3("Help", "Accept all changes and close", "EdPlayers_Dlg_Ok - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Ok</b><p> Accepts all changes to the list of players and closes "
                        "the dialog. The player selected in the list becomes the player of the New Game dialog.",
                        "EdPlayers_Dlg_Ok - WhatsThis"),
     1, {0}, kOwn, false},
    // 36
    {QT_TRANSLATE_NOOP3("Help", "Abandon all changes and close", "EdPlayers_Dlg_Cancel - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Cancel</b><p> Abandons all changes and closes the dialog: players "
                        "added are removed again, and players removed come back.",
                        "EdPlayers_Dlg_Cancel - WhatsThis"),
     1, {1}, kOwn, false},
    // 37
    {kEmpty,
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Statistics</b><p> Shows, for each player, every game played since "
                        "Quorvia was started, with every question asked and whether it was answered right. Click "
                        "a column header to sort the list by that column, and click it again to reverse the "
                        "order. The score reads <b>right/answered (questions)</b>: the right answers, the answers "
                        "given so far and the number of questions of the game.",
                        "Stats_Dlg - WhatsThis"),
     1, {18}, kOwn, false},
    // 38
    {QT_TRANSLATE_NOOP3("Help", "Player performance details", "Stats_Dlg_Lv - ToolTip"),
     QT_TRANSLATE_NOOP3("Help", "<p>Shows details of the performance of all players.", "Stats_Dlg_Lv - WhatsThis"),
     0, {}, kOwn, false},
    // 39
    {QT_TRANSLATE_NOOP3("Help", "Close the dialog", "Stats_Dlg_Ok - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Ok</b><p> Closes the statistics. The results are kept while "
                        "Quorvia runs, but they are not saved when it ends.",
                        "Stats_Dlg_Ok - WhatsThis"),
     1, {0}, kOwn, false},
    // 40: unused
    {kNone, kNone, 0, {}, kOwn, false},
    // 41
    {QT_TRANSLATE_NOOP3("Help", "Expand all the items in the listview", "Stats_Dlg_Expand - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Expand</b><p> Opens every entry of the list, so that all games of "
                        "every player and all answers of every game are shown.",
                        "Stats_Dlg_Expand - WhatsThis"),
     1, {20}, kOwn, false},
    // 42
    {QT_TRANSLATE_NOOP3("Help", "Collapse all the items in the listview", "StatsDlg_Collapse - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Collapse</b><p> Closes every entry of the list, so that only the "
                        "players are shown. A single player or game can then be opened by clicking the sign "
                        "beside it.",
                        "StatsDlg_Collapse - WhatsThis"),
     1, {19}, kOwn, false},
    // 43: the What's This text is made of the settings pieces
    {kEmpty, kNone, 0, {}, kOwn, false},
    // 44
    {QT_TRANSLATE_NOOP3("Help", "Accept changes and close", "Settings_Dlg_Ok - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Ok</b><p> Keeps the changes made and closes the dialog. The "
                        "settings are saved when you exit Quorvia.",
                        "Settings_Dlg_Ok - WhatsThis"),
     1, {0}, kOwn, false},
    // 45
    {QT_TRANSLATE_NOOP3("Help", "Abandon changes and close", "Settings_Dlg_Cancel - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Cancel</b><p> Abandons the changes and closes the dialog: every "
                        "setting goes back to the value it had when the dialog was opened.",
                        "Settings_Dlg_Cancel - WhatsThis"),
     1, {1}, kOwn, false},
    // 46
    {QT_TRANSLATE_NOOP3("Help", "Set a Style for Quorvia", "Settings_Dlg_Style - ToolTip"), kNone, 0, {}, 43,
     false},
    // 47
    {QT_TRANSLATE_NOOP3("Help", "Set the Language used by Quorvia", "Settings_Dlg_Lang - ToolTip"), kNone, 0, {},
     43, false},
    // 48
    {QT_TRANSLATE_NOOP3("Help", "Flash button player should have clicked if they click a wrong one",
                        "Settings_Dlg_Flash - ToolTip"),
     kNone, 0, {}, 43, false},
    // 49
    {QT_TRANSLATE_NOOP3("Help", "Play sounds at certain points during the game", "Settings_Dlg_Sound - ToolTip"),
     kNone, 0, {}, 43, false},
    // 50
    {QT_TRANSLATE_NOOP3("Help", "Hide map items not in current level", "Settings_Dlg_HideOtherMapItems - ToolTip"),
     kNone, 0, {}, 43, false},
    // 51
    {QT_TRANSLATE_NOOP3("Help", "Details of the current state of the game", "ScoreWidg - ToolTip"),
     QT_TRANSLATE_NOOP3("Help",
                        "<p><img source=%1><b> Game Details</b><p> Shows the player, the level, the map and the "
                        "feature of the current game, the score and whether the previous answer was right; at "
                        "the bottom it names the item to find. The score reads <b>right/answered "
                        "(questions)</b>. The close button of this window does not close it but switches to a "
                        "minimal view that shows only the question; press it again to get the full view back.",
                        "ScoreWidg - WhatsThis"),
     1, {23}, kOwn, false},
    // 52: no widget installs it; its tool tip is its What's This text
    {kNone,
     QT_TRANSLATE_NOOP3("Help",
                        "Minimal version of the game details dialog. <p> To restore the full game details screen "
                        "click on the <img source=%1> tool button",
                        "ScoreWidg_Min - WhatsThis"),
     1, {23}, kOwn, true},
};

// Derived from the array so that the range check in helpText() always matches the table.
constexpr int kHelpCount = int(sizeof kHelp / sizeof kHelp[0]);
// Fails the build when an entry is added or dropped, since the help ids and the header's stated
// range 0..52 depend on this count.
static_assert(kHelpCount == 53, "one entry per help id 0..52");

// Entry 43's What's This field is kNone: its text is built from kSettingsPieces, and ids 46 to 50
// reach it through whatsThisOf.
constexpr int kSettingsDialogId = 43;

// Turns a table source into the shown text: null stays null, empty stays empty without a lookup,
// and anything else is translated in the context "Help" at call time, so a language switch affects
// only texts fetched after it.
QString translated(const SourceText &text)
{
    // A null QString, which setHelpTexts() treats as having no What's This text and helpText()
    // passes on to callers as is.
    if (!text.source)
        return QString();
    // An empty but non-null string, the value the header promises for the dialogs' empty tool
    // tips; the empty source is never handed to translate().
    if (!*text.source)
        return QString::fromLatin1("");
    // When no installed translator knows this key, translate() returns the English source
    // unchanged, so a missing translation still shows a text.
    return QCoreApplication::translate("Help", text.source, text.comment);
}

// Builds the settings dialog's What's This text piece by piece: piece 0 gets source=27 in its
// image tag, piece 1 gets 24 and piece 2 gets 25, while the last three pieces get no arg() call at
// all.
QString settingsWhatsThis()
{
    QString result;
    // Each piece gets its own number before joining: every piece uses %1.
    for (const SettingsPiece &piece : kSettingsPieces) {
        // Translated before it is filled, so the translation must keep its own %1 for the image
        // number to land in it.
        QString part = translated(piece.text);
        // Pieces marked -1 skip arg(), which on a text without a placeholder would only print Qt's
        // missing-argument warning.
        if (piece.icon >= 0)
            part = part.arg(piece.icon);
        result += part;
    }
    return result;
}

// Resolves an id to its filled What's This text. It indexes kHelp without a range check, so
// callers must pass ids already checked by helpText() or taken from whatsThisOf.
QString whatsThisText(int id)
{
    const HelpEntry &entry = kHelp[id];
    // Borrowing is checked first, so ids 46 to 50 recurse with 43 and then take the settings
    // branch, and id 5 recurses with 4 and returns that entry's filled text.
    if (entry.whatsThisOf != kOwn)
        return whatsThisText(entry.whatsThisOf);
    // Must come before the generic path, which would translate entry 43's kNone and return a null
    // string.
    if (id == kSettingsDialogId)
        return settingsWhatsThis();
    // Every entry whose text here is kNone has iconCount 0, so the loop below never calls arg() on
    // a null string.
    QString text = translated(entry.whatsThis);
    // Each arg() replaces the lowest-numbered placeholder still left, so icons[i] lands in %(i+1);
    // for entry 15, 11 fills %1 and 12 fills %2.
    for (int i = 0; i < entry.iconCount; ++i)
        text = text.arg(entry.icons[i]);
    return text;
}

} // namespace

// Reads the table through translated() or whatsThisText() and caches nothing, so every call
// translates again in the current language.
QString helpText(int id, bool toolTip)
{
    // Out-of-range ids yield a null string instead of reading past the end of kHelp.
    if (id < 0 || id >= kHelpCount)
        return QString();
    const HelpEntry &entry = kHelp[id];
    // A What's This request ignores both the tool-tip field and toolTipIsWhatsThis.
    if (!toolTip)
        return whatsThisText(id);
    // Only entry 52 takes this path; it returns the same filled text that a What's This request
    // for 52 would.
    if (entry.toolTipIsWhatsThis)
        return whatsThisText(id);
    // Tool tips are never filled with icon numbers; kNone gives a null string and kEmpty an empty
    // one, so id 0 gives null and id 12 gives empty.
    return translated(entry.toolTip);
}

// Translates afresh on every call, so calling it again after a language change refreshes the texts
// the id has; the What's This text is set before the tool tip.
void setHelpTexts(QWidget *widget, int id)
{
    if (!widget)
        return;
    // Null only for id 40 and for ids outside the table; in those cases the widget's current
    // What's This text stays in place.
    const QString whatsThis = helpText(id, false);
    // An empty What's This text does not replace the one already installed.
    if (!whatsThis.isEmpty())
        widget->setWhatsThis(whatsThis);
    // Installed even when null or empty, which replaces any tool tip the widget had; ids 0, 12,
    // 25, 31, 37, 40 and 43, and every out-of-range id, end with an empty tool tip, which Qt does
    // not show.
    widget->setToolTip(helpText(id, true));
}
