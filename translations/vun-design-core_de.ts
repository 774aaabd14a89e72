<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>vun::BargraphWindow</name>
    <message>
        <source>no room for another bargraph: a page holds %1</source>
        <translation>kein Platz für einen weiteren Bargraph: eine Seite fasst %1</translation>
    </message>
</context>
<context>
    <name>vun::ButtonWindow</name>
    <message>
        <source>A button text cannot hold a double quote: the page&apos;s script would end the text there</source>
        <translation>Ein Button-Text kann kein doppeltes Anführungszeichen enthalten: das Skript der Seite würde den Text dort beenden</translation>
    </message>
    <message>
        <source>no room for another button: a page holds %1</source>
        <translation>kein Platz für einen weiteren Button: eine Seite fasst %1</translation>
    </message>
</context>
<context>
    <name>vun::DesignCheck</name>
    <message>
        <source>page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>button %1 (key %2, %3)</source>
        <translation>Button %1 (Key %2, %3)</translation>
    </message>
    <message>
        <source>button %1 (key %2)</source>
        <translation>Button %1 (Key %2)</translation>
    </message>
    <message>
        <source>bargraph %1</source>
        <translation>Bargraph %1</translation>
    </message>
    <message>
        <source>bargraph %1 (%2)</source>
        <translation>Bargraph %1 (%2)</translation>
    </message>
    <message>
        <source>grid step %1 %2 does not fit the page: it is 1 (off) or 2 to %3</source>
        <translation>Rasterschritt %1 %2 passt nicht zur Seite: er ist 1 (aus) oder 2 bis %3</translation>
    </message>
    <message>
        <source>width %1 lies outside %2 to %3 pixels</source>
        <translation>Breite %1 liegt außerhalb %2 bis %3 Pixel</translation>
    </message>
    <message>
        <source>height %1 lies outside %2 to %3 pixels</source>
        <translation>Höhe %1 liegt außerhalb %2 bis %3 Pixel</translation>
    </message>
    <message>
        <source>%1 %2; a save keeps the old file as %1~</source>
        <translation>%1 %2; ein Speichern behält die alte Datei als %1~</translation>
    </message>
    <message>
        <source>%1 %2 (and %3 more); a save keeps the old file as %1~</source>
        <translation>%1 %2 (und %3 weitere); ein Speichern behält die alte Datei als %1~</translation>
    </message>
    <message>
        <source>%1%2%3: the two pages overwrite each other&apos;s scripts</source>
        <translation>%1%2%3: die beiden Seiten überschreiben gegenseitig ihre Skripte</translation>
    </message>
    <message>
        <source>the file name %1 gives the label &quot;%2&quot;: %3</source>
        <translation>der Dateiname %1 ergibt das Label &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>an empty name cannot stand as a panel label</source>
        <translation>ein leerer Name kann kein Panel-Label sein</translation>
    </message>
    <message>
        <source>a blank cannot stand in a panel label</source>
        <translation>ein Leerzeichen kann nicht in einem Panel-Label stehen</translation>
    </message>
    <message>
        <source>a tab cannot stand in a panel label</source>
        <translation>ein Tabulator kann nicht in einem Panel-Label stehen</translation>
    </message>
    <message>
        <source>a comma cannot stand in a panel label</source>
        <translation>ein Komma kann nicht in einem Panel-Label stehen</translation>
    </message>
    <message>
        <source>a double quote cannot stand in a panel label</source>
        <translation>ein doppeltes Anführungszeichen kann nicht in einem Panel-Label stehen</translation>
    </message>
    <message>
        <source>&quot;//&quot; cannot stand in a panel label</source>
        <translation>&quot;//&quot; kann nicht in einem Panel-Label stehen</translation>
    </message>
    <message>
        <source>has no name; the page script uses it as a variable and a label</source>
        <translation>hat keinen Namen; das Seitenskript verwendet ihn als Variable und als Label</translation>
    </message>
    <message>
        <source>name holds characters other than letters, digits and &apos;_&apos;</source>
        <translation>Name enthält andere Zeichen als Buchstaben, Ziffern und &apos;_&apos;</translation>
    </message>
    <message>
        <source>name starts with a digit</source>
        <translation>Name beginnt mit einer Ziffer</translation>
    </message>
    <message>
        <source>name begins with vun__, the prefix of the generator&apos;s own names</source>
        <translation>Name beginnt mit vun__, dem Präfix der eigenen Namen des Generators</translation>
    </message>
    <message>
        <source>name is the label of the page&apos;s build-up routine</source>
        <translation>Name ist das Label der Aufbauroutine der Seite</translation>
    </message>
    <message>
        <source>bargraph %1 has the same name: the page script declares the variable twice</source>
        <translation>Bargraph %1 hat denselben Namen: das Seitenskript deklariert die Variable zweimal</translation>
    </message>
    <message>
        <source>max %1 is not above min %2</source>
        <translation>max %1 liegt nicht über min %2</translation>
    </message>
    <message>
        <source>multi %1 is not above 0</source>
        <translation>multi %1 liegt nicht über 0</translation>
    </message>
    <message>
        <source>test value %1 lies outside min %2 to max %3</source>
        <translation>Testwert %1 liegt außerhalb min %2 bis max %3</translation>
    </message>
    <message>
        <source>lies wholly outside the page: it covers x %1 to %2, y %3 to %4 of the %5 x %6 page</source>
        <translation>liegt ganz außerhalb der Seite: bedeckt x %1 bis %2, y %3 bis %4 der Seite %5 x %6</translation>
    </message>
    <message>
        <source>lies partly outside the page: it covers x %1 to %2, y %3 to %4 of the %5 x %6 page</source>
        <translation>liegt teilweise außerhalb der Seite: bedeckt x %1 bis %2, y %3 bis %4 der Seite %5 x %6</translation>
    </message>
    <message>
        <source>key %1 lies outside 0 to 255: its state cell %2 lies outside 500 to 755, and the page is built without it</source>
        <translation>Key %1 liegt außerhalb 0 bis 255: seine Statuszelle %2 liegt außerhalb 500 bis 755, und die Seite wird ohne ihn aufgebaut</translation>
    </message>
    <message>
        <source>key 0 gives the named button no touch area</source>
        <translation>Key 0 gibt dem benannten Button keine Touch-Fläche</translation>
    </message>
    <message>
        <source>has the same key as button %1 (key %2, %3): their routines share labels</source>
        <translation>hat denselben Key wie Button %1 (Key %2, %3): ihre Routinen teilen sich Labels</translation>
    </message>
    <message>
        <source>has the same key as button %1 (key %2): their routines share labels</source>
        <translation>hat denselben Key wie Button %1 (Key %2): ihre Routinen teilen sich Labels</translation>
    </message>
    <message>
        <source>key %1 is also used on page %2</source>
        <translation>Key %1 wird auch auf Seite %2 verwendet</translation>
    </message>
    <message>
        <source>key %1 is also used on page %2 by %3</source>
        <translation>Key %1 wird auch auf Seite %2 von %3 verwendet</translation>
    </message>
    <message>
        <source>has a key but no name, so it gets no touch area</source>
        <translation>hat einen Key, aber keinen Namen, und bekommt so keine Touch-Fläche</translation>
    </message>
    <message>
        <source>button %1 has the same name</source>
        <translation>Button %1 hat denselben Namen</translation>
    </message>
    <message>
        <source>text of the %1 state is %2 characters; the panel&apos;s text buffer holds %3</source>
        <translation>Text des Status %1 hat %2 Zeichen; der Textpuffer des Panels fasst %3</translation>
    </message>
    <message>
        <source>text of the %1 state holds a double quote, which ends the script&apos;s string early</source>
        <translation>Text des Status %1 enthält ein doppeltes Anführungszeichen, das die Zeichenkette des Skripts zu früh beendet</translation>
    </message>
    <message>
        <source>text of the %1 state holds %2, which a script line cannot carry</source>
        <translation>Text des Status %1 enthält %2, den eine Skriptzeile nicht tragen kann</translation>
    </message>
    <message>
        <source>text of the %1 state holds the control character %2, which a script line cannot carry</source>
        <translation>Text des Status %1 enthält das Steuerzeichen %2, das eine Skriptzeile nicht tragen kann</translation>
    </message>
    <message>
        <source>text of the %1 state holds %2, which the panel reads as a control character</source>
        <translation>Text des Status %1 enthält %2, das das Panel als Steuerzeichen liest</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>on</source>
        <translation>On</translation>
    </message>
    <message>
        <source>a carriage return without a line feed</source>
        <translation>einen Wagenrücklauf ohne Zeilenvorschub</translation>
    </message>
    <message>
        <source>a line feed without a carriage return</source>
        <translation>einen Zeilenvorschub ohne Wagenrücklauf</translation>
    </message>
    <message>
        <source>text colour and fill colour of the %1 state are both panel colour %2</source>
        <translation>Text- und Füllfarbe des Status %1 sind beide Panelfarbe %2</translation>
    </message>
    <message>
        <source>bitmap colour and fill colour of the %1 state are both panel colour %2</source>
        <translation>Bitmap- und Füllfarbe des Status %1 sind beide Panelfarbe %2</translation>
    </message>
    <message>
        <source>has an off text but no on text: tapped, it shows no text on the panel</source>
        <translation>hat einen Off-Text, aber keinen On-Text: angetippt zeigt er auf dem Panel keinen Text</translation>
    </message>
    <message>
        <source>bitmap %1 of the %2 state: the page names no bitmap library</source>
        <translation>Bitmap %1 des Status %2: die Seite nennt keine Bitmapdatei</translation>
    </message>
    <message>
        <source>bitmap %1 of the %2 state: no bitmaps could be read from the bitmap library %3</source>
        <translation>Bitmap %1 des Status %2: aus der Bitmapdatei %3 konnten keine Bitmaps gelesen werden</translation>
    </message>
    <message>
        <source>bitmap %1 of the %2 state is not in the bitmap library, which holds %3 (0 to %4)</source>
        <translation>Bitmap %1 des Status %2 ist nicht in der Bitmapdatei, die %3 enthält (0 bis %4)</translation>
    </message>
    <message>
        <source>its touch area overlaps that of button %1 (key %2, %3)</source>
        <translation>seine Touch-Fläche überlappt die von Button %1 (Key %2, %3)</translation>
    </message>
    <message>
        <source>its touch area overlaps that of button %1 (key %2)</source>
        <translation>seine Touch-Fläche überlappt die von Button %1 (Key %2)</translation>
    </message>
    <message>
        <source>name %1 is also used on page %2 by the button with key %3</source>
        <translation>Name %1 wird auch auf Seite %2 vom Button mit Key %3 verwendet</translation>
    </message>
    <message>
        <source>not generated: %1 is missing</source>
        <translation>nicht generiert: %1 fehlt</translation>
    </message>
    <message>
        <source>not generated: %1 are missing</source>
        <translation>nicht generiert: %1 fehlen</translation>
    </message>
    <message>
        <source>not generated: %1 is not what the page generates now</source>
        <translation>nicht generiert: %1 ist nicht, was die Seite jetzt generiert</translation>
    </message>
    <message>
        <source>not generated: %1 are not what the page generates now</source>
        <translation>nicht generiert: %1 sind nicht, was die Seite jetzt generiert</translation>
    </message>
    <message>
        <source>%1 entry of page %2, which the folder no longer holds</source>
        <translation>%1 Eintrag der Seite %2, die der Ordner nicht mehr enthält</translation>
    </message>
    <message>
        <source>%1 entries of page %2, which the folder no longer holds</source>
        <translation>%1 Einträge der Seite %2, die der Ordner nicht mehr enthält</translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation>%1 Warnung</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 Warnungen</translation>
    </message>
</context>
</TS>
