<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="214"/>
        <source>Close</source>
        <comment>Menu</comment>
        <translation>Fechar</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="214"/>
        <source>Close Help Viewer</source>
        <comment>Tooltip</comment>
        <translation>Fechar a ajuda</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="215"/>
        <source>Back</source>
        <comment>Menu</comment>
        <translation>Retroceder</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="215"/>
        <source>Navigate backwards</source>
        <comment>Tooltip</comment>
        <translation>Voltar à página anterior</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="216"/>
        <source>Forward</source>
        <comment>Menu</comment>
        <translation>Avançar</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="216"/>
        <source>Navigate forwards</source>
        <comment>Tooltip</comment>
        <translation>Ir para a página seguinte</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="217"/>
        <source>Home</source>
        <comment>Menu</comment>
        <translation>Início</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="217"/>
        <source>Show start page</source>
        <comment>Tooltip</comment>
        <translation>Mostrar a página inicial</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="218"/>
        <source>Print</source>
        <comment>Menu</comment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="218"/>
        <source>Print Current Page</source>
        <comment>Tooltip</comment>
        <translation>Imprimir a página atual</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="219"/>
        <source>About</source>
        <comment>Menu</comment>
        <translation>Acerca do Quorvia</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="219"/>
        <source>About</source>
        <comment>Tooltip</comment>
        <translation>Acerca do Quorvia</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="220"/>
        <source>Website</source>
        <comment>Menu</comment>
        <translation>Sítio web</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="220"/>
        <source>Website</source>
        <comment>Tooltip</comment>
        <translation>Sítio web</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="223"/>
        <source>&amp;File</source>
        <comment>Menu</comment>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="224"/>
        <source>&amp;Go</source>
        <comment>Menu</comment>
        <translation>&amp;Ir</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="225"/>
        <source>&amp;Help</source>
        <comment>Menu</comment>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Navigation</source>
        <comment>Caption - Toolbar</comment>
        <translation>Barra de navegação</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>Caption - Toolbar</comment>
        <translation>Barra de endereço</translation>
    </message>
    <message>
        <source>Page not found</source>
        <comment>Caption</comment>
        <translation>Página não encontrada</translation>
    </message>
    <message>
        <source>The page %1 is not part of this manual.</source>
        <comment>Message - page not found</comment>
        <translation>A página %1 não faz parte deste manual.</translation>
    </message>
    <message>
        <source>Contents</source>
        <comment>Link to the start page</comment>
        <translation>Índice</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <location filename="../../help/AboutDialog.cpp" line="105"/>
        <location filename="../../help/AboutDialog.cpp" line="171"/>
        <source>Contributors</source>
        <translation>Colaboradores</translation>
    </message>
</context>
</TS>
