<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga_IE">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sábháil</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Sábháil gach rud</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Oscail</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tá</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Tá do &amp;gach ceann</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Níl</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Níl do gach &amp;ceann</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Tobscoir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Bain triail eile as</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Déan neamhaird de</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Dún</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cealaigh</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Caith uait</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Cabhair</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Cuir i bhfeidhm</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Athshocraigh</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Athchóirigh na réamhshocruithe</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sábháil</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cealaigh</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Dún</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Dún gan sábháil</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Taispeáin sonraí...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Folaigh sonraí...</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>Cad é seo?</translation>
    </message>
</context>
<context>
    <name>QWhatsThisAction</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>Cad é seo?</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cealaigh</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Athdhéan</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Gearr</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cói&amp;peáil</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>G&amp;reamaigh</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Scrios</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Roghnaigh gach rud</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cealaigh</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Athdhéan</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Gearr</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cói&amp;peáil</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>G&amp;reamaigh</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Scrios</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Roghnaigh gach rud</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Cóipeáil seoladh an &amp;naisc</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Scrollaigh anseo</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Imeall clé</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Barr</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Imeall deas</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bun</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Leathanach ar clé</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Leathanach suas</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Leathanach ar dheis</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Leathanach síos</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Scrollaigh ar clé</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Scrollaigh suas</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Scrollaigh ar dheis</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Scrollaigh síos</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Home</source>
        <translation>Baile</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Deas</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spás</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Suas</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Priontáil</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Priontáil</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Roghanna &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Roghanna &lt;&lt;</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Priontáil go comhad...</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Priontáil go comhad (PDF)</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Scríobh comhad PDF</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Comhad áitiúil</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Gach leathanach</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Leathanaigh chorra</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Leathanaigh réidhe</translation>
    </message>
    <message>
        <source>1 (1x1)</source>
        <translation>1 (1x1)</translation>
    </message>
    <message>
        <source>2 (2x1)</source>
        <translation>2 (2x1)</translation>
    </message>
    <message>
        <source>4 (2x2)</source>
        <translation>4 (2x2)</translation>
    </message>
    <message>
        <source>6 (2x3)</source>
        <translation>6 (2x3)</translation>
    </message>
    <message>
        <source>9 (3x3)</source>
        <translation>9 (3x3)</translation>
    </message>
    <message>
        <source>16 (4x4)</source>
        <translation>16 (4x4)</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Ó chlé go deas, ó bharr go bun</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Ó chlé go deas, ó bhun go barr</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Ó dheas go clé, ó bhun go barr</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Ó dheas go clé, ó bharr go bun</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Ó bhun go barr, ó chlé go deas</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Ó bhun go barr, ó dheas go clé</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Ó bharr go bun, ó chlé go deas</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Ó bharr go bun, ó dheas go clé</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Ní féidir na roghanna &apos;Leathanaigh in aghaidh an bhileoig&apos; agus &apos;Tacar leathanach&apos; a úsáid le chéile.
Múch ceann acu.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>Tá %1 ann cheana.
An bhfuil fonn ort é a fhorscríobh?</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Tá coinbhleachtaí i socruithe na priontála déthaobhaí. An bhfuil fonn ort iad a réiteach?</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Coinbhleachtaí i socruithe déthaobhacha</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Sainmhíniú neamhbhailí ar leathanaigh</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>Níl %1 sa chomhréir cheart. Úsáid &apos;,&apos; chun raonta agus leathanaigh a scaradh, &apos;-&apos; chun raon a shainmhíniú, agus cinntigh nach dtrasnaíonn na raonta a chéile.</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>Ní féidir leis an luach &apos;Ó&apos; a bheith níos mó ná an luach &apos;Go&apos;.</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>Is fillteán é %1.
Roghnaigh ainm comhaid eile.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Ní féidir scríobh chuig an gcomhad %1.
Roghnaigh ainm comhaid eile.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Form</source>
        <translation>Foirm</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Cóipeanna</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Cóipeanna:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Raon priontála</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Priontáil gach rud</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Leathanaigh ó</translation>
    </message>
    <message>
        <source>to</source>
        <translation>go</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Leathanaigh</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Sonraigh leathanaigh nó raonta scartha le camóga. Dhá uimhir le fleiscín eatarthu is ea raon. Mar shampla, priontálann 3,5-7,9 leathanaigh 3, 5, 6, 7 agus 9.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>An leathanach reatha</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Roghnúchán</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Socruithe aschuir</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Comhordaigh</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Droim ar ais</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Roghanna</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Mód datha</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Dath</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Liathscála</translation>
    </message>
    <message>
        <source>Duplex Printing</source>
        <translation>Priontáil dhéthaobhach</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Priontáil ar an dá thaobh</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Dada</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Long side</source>
        <translation>Taobh fada</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Ceangal ar an taobh fada</translation>
    </message>
    <message>
        <source>Short side</source>
        <translation>Taobh gearr</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Ceangal ar an taobh gearr</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Tacar leathanach:</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Form</source>
        <translation>Foirm</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printéir</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Ainm:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>A&amp;iríonna</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Suíomh:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Réamhamharc</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Cineál:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Comhad aschuir:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Airíonna an phrintéara</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Roghanna an jab</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Coinbhleachtaí i socrú an leathanaigh</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Tá coinbhleachtaí i roghanna socraithe an leathanaigh. An bhfuil fonn ort iad a réiteach?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Coinbhleachtaí sna roghanna casta</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Tá coinbhleachtaí i roinnt roghanna casta. An bhfuil fonn ort iad a réiteach?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Form</source>
        <translation>Foirm</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Leathanach</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Casta</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Tá coinbhleachtaí i roinnt roghanna. Réitigh iad.</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Foirm</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Páipéar</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Méid an leathanaigh:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Leithead:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Airde:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Foinse an pháipéir:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Treoshuíomh</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portráid</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Tírdhreach</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Tírdhreach droim ar ais</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Portráid droim ar ais</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Imill</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>imeall barr</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>imeall clé</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>imeall deas</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>imeall bun</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Leagan amach an leathanaigh</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Ord na leathanach:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Leathanaigh in aghaidh an bhileoig:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Saincheaptha</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milliméadair (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Orlaí (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Pointí (pt)</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Píce (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>Didot (DD)</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicero (CC)</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>P̸</source>
        <translation>P̸</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Jab</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Rialú an jab</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Priontáil sceidealaithe:</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Faisnéis bhillí:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Tosaíocht an jab:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Leathanaigh mheirgí</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Deireadh:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Tús:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Priontáil láithreach</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Coinnigh gan teorainn</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Lá (06:00 go 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Oíche (18:00 go 05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>An dara seal (16:00 go 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>An tríú seal (00:00 go 07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Deireadh seachtaine (Satharn go Domhnach)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Am ar leith</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Dada</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Caighdeánach</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Neamhrúnaicmithe</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Faoi rún</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Rúnaicmithe</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Rúnda</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>An-rúnda</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Fíordheimhniú ag teastáil</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>Tá fíordheimhniú ag teastáil chun %1 a úsáid.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>Tá fíordheimhniú ag teastáil chun %1 a úsáid ar %2.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Ainm úsáideora:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Pasfhocal:</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>Uathoibríoch</translation>
    </message>
</context>
<context>
    <name>Print Device Output Bin</name>
    <message>
        <source>Automatic</source>
        <translation>Uathoibríoch</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Back</source>
        <translation>Siar</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Téigh siar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Ar aghaidh</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Téigh ar aghaidh</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Máthairfhillteán</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Téigh go dtí an máthairfhillteán</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Cruthaigh fillteán nua</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Cruthaigh fillteán nua</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Fillteán nua</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Fillteán &amp;nua</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Amharc liosta</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Athraigh go dtí amharc liosta</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Amharc mionsonraí</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Athraigh go dtí amharc mionsonraí</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra taoibh</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Liosta áiteanna agus leabharmharcanna</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Comhaid</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Féach i:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Ainm comhaid:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Comhaid den chineál:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Fillteán:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Oscail</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sábháil</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Roghnaigh</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Oscail</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Sábháil mar</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Aimsigh fillteán</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Athainmnigh</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Scrios</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Scrios</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Bain</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Taispeáin comhaid &amp;fholaithe</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Taispeáin </translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Áiteanna le déanaí</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mo ríomhaire</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Tiomántán</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Comhad</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Fillteán comhad</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Fillteán</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Ailias</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Aicearra</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Anaithnid</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Comhad %1</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Gach comhad (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Gach comhad (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Fillteáin</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>An bhfuil tú cinnte gur mian leat &apos;%1&apos; a scriosadh?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>Tá cosaint ar scríobh ar &apos;%1&apos;.
An bhfuil fonn ort é a scriosadh mar sin féin?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Níorbh fhéidir an fillteán a scriosadh.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Tá %1 ann cheana.
An bhfuil fonn ort é a ionadú?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Níor aimsíodh an comhad.
Deimhnigh gur tugadh an t-ainm comhaid ceart.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Níor aimsíodh an fillteán.
Deimhnigh gur tugadh an t-ainm fillteáin ceart.</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Ainm</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méid</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Cineál</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Cineál</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Dáta athraithe</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mo ríomhaire</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ríomhaire</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ainm comhaid neamhbhailí</translation>
    </message>
    <message>
        <source>&lt;b&gt;The name &quot;%1&quot; cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
        <translation>&lt;b&gt;Ní féidir an t-ainm &quot;%1&quot; a úsáid.&lt;/b&gt;&lt;p&gt;Bain triail as ainm eile, le níos lú carachtar nó gan comharthaí poncaíochta.</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>A0</source>
        <translation>A0</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>A6</source>
        <translation>A6</translation>
    </message>
    <message>
        <source>A7</source>
        <translation>A7</translation>
    </message>
    <message>
        <source>A8</source>
        <translation>A8</translation>
    </message>
    <message>
        <source>A9</source>
        <translation>A9</translation>
    </message>
    <message>
        <source>B0</source>
        <translation>B0</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>B3</source>
        <translation>B3</translation>
    </message>
    <message>
        <source>B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>B5</source>
        <translation>B5</translation>
    </message>
    <message>
        <source>B6</source>
        <translation>B6</translation>
    </message>
    <message>
        <source>B7</source>
        <translation>B7</translation>
    </message>
    <message>
        <source>B8</source>
        <translation>B8</translation>
    </message>
    <message>
        <source>B9</source>
        <translation>B9</translation>
    </message>
    <message>
        <source>A10</source>
        <translation>A10</translation>
    </message>
    <message>
        <source>B10</source>
        <translation>B10</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nóta</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>Litir / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Dlíthiúil</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Clúdach Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Ailtire A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Ailtire B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Ailtire C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Ailtire D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Ailtire E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Litir Bhreise</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Litir Bheag</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Clúdach You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Clúdach SAM 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Clúdach SAM 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Clúdach SAM 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Clúdach SAM 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Clúdach PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Clúdach PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Clúdach PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Clúdach PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Clúdach PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Clúdach PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Clúdach PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Clúdach PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Clúdach PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Clúdach C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Clúdach DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Clúdach B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Clúdach B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Clúdach B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Clúdach C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Clúdach C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Clúdach C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Clúdach C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Clúdach C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Clúdach C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Clúdach C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Clúdach C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Feidhmeannach (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>ANSI C</source>
        <translation>ANSI C</translation>
    </message>
    <message>
        <source>ANSI D</source>
        <translation>ANSI D</translation>
    </message>
    <message>
        <source>ANSI E</source>
        <translation>ANSI E</translation>
    </message>
    <message>
        <source>A4 Plus</source>
        <translation>A4 Plus</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Saincheaptha</translation>
    </message>
    <message>
        <source>JIS B0</source>
        <translation>JIS B0</translation>
    </message>
    <message>
        <source>JIS B1</source>
        <translation>JIS B1</translation>
    </message>
    <message>
        <source>JIS B2</source>
        <translation>JIS B2</translation>
    </message>
    <message>
        <source>JIS B3</source>
        <translation>JIS B3</translation>
    </message>
    <message>
        <source>JIS B4</source>
        <translation>JIS B4</translation>
    </message>
    <message>
        <source>JIS B5</source>
        <translation>JIS B5</translation>
    </message>
    <message>
        <source>JIS B6</source>
        <translation>JIS B6</translation>
    </message>
    <message>
        <source>JIS B7</source>
        <translation>JIS B7</translation>
    </message>
    <message>
        <source>JIS B8</source>
        <translation>JIS B8</translation>
    </message>
    <message>
        <source>JIS B9</source>
        <translation>JIS B9</translation>
    </message>
    <message>
        <source>A3 Extra</source>
        <translation>A3 Breise</translation>
    </message>
    <message>
        <source>PRC 16K</source>
        <translation>PRC 16K</translation>
    </message>
    <message>
        <source>PRC 32K</source>
        <translation>PRC 32K</translation>
    </message>
    <message>
        <source>Quarto</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K Mór</translation>
    </message>
    <message>
        <source>A4 Extra</source>
        <translation>A4 Breise</translation>
    </message>
    <message>
        <source>A4 Small</source>
        <translation>A4 Beag</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Feidhmeannach (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Cárta poist</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>Tablóideach / ANSI B</translation>
    </message>
    <message>
        <source>A5 Extra</source>
        <translation>A5 Breise</translation>
    </message>
    <message>
        <source>B5 Extra</source>
        <translation>B5 Breise</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Clúdach cuiridh</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Clúdach Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Clúdach Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Ráiteas</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Fillteach Gearmánach (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Clúdach PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Clúdach Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Clúdach Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Clúdach SAM 9</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 in</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>Super A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>Super B</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>Fillteach SAM (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Fillteach Dlíthiúil Gearmánach (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Saincheaptha (%1 in x %2 in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Saincheaptha (%1 mm x %2 mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Saincheaptha (%1 CC x %2 CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Saincheaptha (%1 DD x %2 DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Saincheaptha (%1 pc x %2 pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Saincheaptha (%1 pt x %2 pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Litir Plus</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>Tablóideach Breise</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Clúdach Iodálach</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Cárta poist dúbailte</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>Dlíthiúil Breise</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Fóilió (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>Mórleabhar / ANSI B</translation>
    </message>
    <message>
        <source>JIS B10</source>
        <translation>JIS B10</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Clúdach pearsanta</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>Roghnaigh gach r&amp;ud</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Méadaigh</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Laghdaigh</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Tiomántán</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Fillteán</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Scrollaigh ar clé</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Scrollaigh ar dheis</translation>
    </message>
</context>
</TS>
