<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga">
<context>
    <name>GetNameDialog</name>
    <message>
        <source>New %1</source>
        <comment>eg New &apos;Player&apos;, in Dialog Title</comment>
        <translation>%1 nua</translation>
    </message>
    <message>
        <source>Enter %1 Name</source>
        <comment>eg Enter &apos;Player&apos; Name</comment>
        <translation>Cuir isteach ainm don %1</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Ainm neamhbhailí</translation>
    </message>
    <message>
        <source>Please enter a non-empty name</source>
        <translation>Cuir isteach ainm nach bhfuil folamh, le do thoil</translation>
    </message>
    <message>
        <source>%1 with this name already exists</source>
        <comment>eg &apos;Player&apos;</comment>
        <translation>Tá %1 leis an ainm seo ann cheana féin</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Tá an t-ainm ann cheana</translation>
    </message>
    <message>
        <source>are you sure you want to replace it?</source>
        <translation>an bhfuil tú cinnte gur mian leat é a ionadú?</translation>
    </message>
    <message>
        <source>please enter a new/unique name</source>
        <translation>cuir isteach ainm nua uathúil, le do thoil</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <source>Cancel</source>
        <translation>Cealaigh</translation>
    </message>
</context>
</TS>
