<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga">
<context>
    <name>Storage</name>
    <message>
        <source>Settings not read</source>
        <comment>Caption</comment>
        <translation>Socruithe gan léamh</translation>
    </message>
    <message>
        <source>The file with your settings, players and levels was damaged and could not be read.&lt;br&gt;It has been kept as&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;and Quorvia starts afresh.</source>
        <comment>Message Box</comment>
        <translation>Bhí an comhad le do shocruithe, d&apos;imreoirí agus do leibhéil damáistithe agus níorbh fhéidir é a léamh.&lt;br&gt;Coinníodh é mar&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;agus tosaíonn Quorvia as an nua.</translation>
    </message>
    <message>
        <source>Your settings, players and levels could not be read because another program holds the file&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;.&lt;br&gt;They will not be saved when Quorvia ends.</source>
        <comment>Message Box</comment>
        <translation>Níorbh fhéidir do shocruithe, d&apos;imreoirí ná do leibhéil a léamh mar go bhfuil an comhad&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;á choinneáil ag ríomhchlár eile.&lt;br&gt;Ní shábhálfar iad nuair a dhúnfar Quorvia.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <comment>Caption</comment>
        <translation>Socruithe gan sábháil</translation>
    </message>
    <message>
        <source>Your settings, players and levels could not be saved in&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;.&lt;br&gt;The disk may be full or the file may be read-only or held by another program.</source>
        <comment>Message Box</comment>
        <translation>Níorbh fhéidir do shocruithe, d&apos;imreoirí ná do leibhéil a shábháil i&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;.&lt;br&gt;B&apos;fhéidir go bhfuil an diosca lán, nó go bhfuil an comhad inléite amháin nó á choinneáil ag ríomhchlár eile.</translation>
    </message>
</context>
</TS>
