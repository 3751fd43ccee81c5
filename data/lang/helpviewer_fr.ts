<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="214"/>
        <source>Close</source>
        <comment>Menu</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="214"/>
        <source>Close Help Viewer</source>
        <comment>Tooltip</comment>
        <translation>Fermer l&apos;aide</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="215"/>
        <source>Back</source>
        <comment>Menu</comment>
        <translation>Précédent</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="215"/>
        <source>Navigate backwards</source>
        <comment>Tooltip</comment>
        <translation>Revenir à la page précédente</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="216"/>
        <source>Forward</source>
        <comment>Menu</comment>
        <translation>Suivant</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="216"/>
        <source>Navigate forwards</source>
        <comment>Tooltip</comment>
        <translation>Aller à la page suivante</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="217"/>
        <source>Home</source>
        <comment>Menu</comment>
        <translation>Accueil</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="217"/>
        <source>Show start page</source>
        <comment>Tooltip</comment>
        <translation>Afficher la page d&apos;accueil</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="218"/>
        <source>Print</source>
        <comment>Menu</comment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="218"/>
        <source>Print Current Page</source>
        <comment>Tooltip</comment>
        <translation>Imprimer la page affichée</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="219"/>
        <source>About</source>
        <comment>Menu</comment>
        <translation>À propos de Quorvia</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="219"/>
        <source>About</source>
        <comment>Tooltip</comment>
        <translation>À propos de Quorvia</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="220"/>
        <source>Website</source>
        <comment>Menu</comment>
        <translation>Site web</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="220"/>
        <source>Website</source>
        <comment>Tooltip</comment>
        <translation>Site web</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="223"/>
        <source>&amp;File</source>
        <comment>Menu</comment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="224"/>
        <source>&amp;Go</source>
        <comment>Menu</comment>
        <translation>A&amp;ller</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="225"/>
        <source>&amp;Help</source>
        <comment>Menu</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Navigation</source>
        <comment>Caption - Toolbar</comment>
        <translation>Barre de navigation</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>Caption - Toolbar</comment>
        <translation>Barre d&apos;adresse</translation>
    </message>
    <message>
        <source>Page not found</source>
        <comment>Caption</comment>
        <translation>Page introuvable</translation>
    </message>
    <message>
        <source>The page %1 is not part of this manual.</source>
        <comment>Message - page not found</comment>
        <translation>La page %1 ne fait pas partie de ce manuel.</translation>
    </message>
    <message>
        <source>Contents</source>
        <comment>Link to the start page</comment>
        <translation>Sommaire</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <location filename="../../help/AboutDialog.cpp" line="105"/>
        <location filename="../../help/AboutDialog.cpp" line="171"/>
        <source>Contributors</source>
        <translation>Contributeurs</translation>
    </message>
</context>
</TS>
