<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>GetNameDialog</name>
    <message>
        <source>New %1</source>
        <comment>eg New &apos;Player&apos;, in Dialog Title</comment>
        <translation>Nouveau %1</translation>
    </message>
    <message>
        <source>Enter %1 Name</source>
        <comment>eg Enter &apos;Player&apos; Name</comment>
        <translation>Entrez le nom du %1</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Nom non valide</translation>
    </message>
    <message>
        <source>Please enter a non-empty name</source>
        <translation>Veuillez saisir un nom non vide</translation>
    </message>
    <message>
        <source>%1 with this name already exists</source>
        <comment>eg &apos;Player&apos;</comment>
        <translation>Un %1 portant ce nom existe déjà</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Ce nom existe déjà</translation>
    </message>
    <message>
        <source>are you sure you want to replace it?</source>
        <translation>voulez-vous vraiment le remplacer ?</translation>
    </message>
    <message>
        <source>please enter a new/unique name</source>
        <translation>veuillez saisir un nom nouveau et unique</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
