<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Size of Map Buttons</source>
        <translation>Tamaño de los botones del mapa</translation>
    </message>
    <message>
        <source>Flash Incorrect Answers</source>
        <translation>Hacer parpadear las respuestas incorrectas</translation>
    </message>
    <message>
        <source>Use Sound Effects</source>
        <translation>Usar efectos de sonido</translation>
    </message>
    <message>
        <source>Hide any map items not in current level</source>
        <translation>Ocultar los objetos del mapa que no están en el nivel actual</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Caption</comment>
        <translation>Configuración</translation>
    </message>
</context>
</TS>
