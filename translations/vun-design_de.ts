<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>%1 of Button %2</source>
        <translation>%1 von Button %2</translation>
    </message>
    <message>
        <source>%1 of Bargraph %2</source>
        <translation>%1 von Bargraph %2</translation>
    </message>
    <message>
        <source>Script stopped: %1</source>
        <translation>Skript angehalten: %1</translation>
    </message>
</context>
<context>
    <name>vun::BargraphWindow</name>
    <message>
        <source>Bargraph style 1</source>
        <translation>Bargraph-Stil 1</translation>
    </message>
    <message>
        <source>Bargraph style 2</source>
        <translation>Bargraph-Stil 2</translation>
    </message>
    <message>
        <source>Insert a copy of this bargraph at 50, 50</source>
        <translation>Eine Kopie dieses Bargraphs bei 50, 50 einfügen</translation>
    </message>
    <message>
        <source>The value that fills the bargraph</source>
        <translation>Der Wert, der den Bargraph füllt</translation>
    </message>
    <message>
        <source>The value that leaves the bargraph empty</source>
        <translation>Der Wert, der den Bargraph leer lässt</translation>
    </message>
    <message>
        <source>The bargraph&apos;s thickness in pixels</source>
        <translation>Die Dicke des Bargraphs in Pixeln</translation>
    </message>
    <message>
        <source>A test value that the canvas shows</source>
        <translation>Ein Testwert, den die Zeichenfläche zeigt</translation>
    </message>
    <message>
        <source>Raise the test value</source>
        <translation>Den Testwert erhöhen</translation>
    </message>
    <message>
        <source>Lower the test value</source>
        <translation>Den Testwert senken</translation>
    </message>
    <message>
        <source>The factor of the bargraph&apos;s length</source>
        <translation>Der Faktor der Länge des Bargraphs</translation>
    </message>
    <message>
        <source>The script variable that the bargraph shows</source>
        <translation>Die Skriptvariable, die der Bargraph zeigt</translation>
    </message>
    <message>
        <source>Delete this bargraph</source>
        <translation>Diesen Bargraph löschen</translation>
    </message>
    <message>
        <source>Choose the colour of the value part</source>
        <translation>Die Farbe des Wertanteils wählen</translation>
    </message>
    <message>
        <source>Choose the colour of the rest</source>
        <translation>Die Farbe des Rests wählen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation>Testwert</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>Multi</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>The x of the bargraph&apos;s centre on the page</source>
        <translation>Die X-Koordinate der Mitte des Bargraphs auf der Seite</translation>
    </message>
    <message>
        <source>The y of the bargraph&apos;s centre on the page</source>
        <translation>Die Y-Koordinate der Mitte des Bargraphs auf der Seite</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Bargraph (and %1 more)</source>
        <translation>Bargraph (und %1 weitere)</translation>
    </message>
</context>
<context>
    <name>vun::ButtonWindow</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Textstil</translation>
    </message>
    <message>
        <source>Line Distance</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <source>Saved State</source>
        <translation>Gespeicherter Status</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Make the button wider</source>
        <translation>Den Button breiter machen</translation>
    </message>
    <message>
        <source>Make the button narrower</source>
        <translation>Den Button schmaler machen</translation>
    </message>
    <message>
        <source>Make the button taller</source>
        <translation>Den Button höher machen</translation>
    </message>
    <message>
        <source>Make the button lower</source>
        <translation>Den Button niedriger machen</translation>
    </message>
    <message>
        <source>The button&apos;s width in pixels; Enter applies it</source>
        <translation>Die Breite des Buttons in Pixeln; Enter übernimmt sie</translation>
    </message>
    <message>
        <source>The button&apos;s height in pixels; Enter applies it</source>
        <translation>Die Höhe des Buttons in Pixeln; Enter übernimmt sie</translation>
    </message>
    <message>
        <source>Insert a copy of this button at 50, 50</source>
        <translation>Eine Kopie dieses Buttons bei 50, 50 einfügen</translation>
    </message>
    <message>
        <source>Delete this button</source>
        <translation>Diesen Button löschen</translation>
    </message>
    <message>
        <source>The button&apos;s key, 0 to 255, unique on every page</source>
        <translation>Der Key des Buttons, 0 bis 255, auf allen Seiten eindeutig</translation>
    </message>
    <message>
        <source>Warns when another button has this key</source>
        <translation>Warnt, wenn ein anderer Button diesen Key hat</translation>
    </message>
    <message>
        <source>Warns when another button has this name</source>
        <translation>Warnt, wenn ein anderer Button diesen Namen hat</translation>
    </message>
    <message>
        <source>The button&apos;s name in the scripts</source>
        <translation>Der Name des Buttons in den Skripten</translation>
    </message>
    <message>
        <source>Style 0: a touch area only, nothing drawn</source>
        <translation>Stil 0: nur eine Touch-Fläche, nichts gezeichnet</translation>
    </message>
    <message>
        <source>Button style 1</source>
        <translation>Button-Stil 1</translation>
    </message>
    <message>
        <source>Button style 2</source>
        <translation>Button-Stil 2</translation>
    </message>
    <message>
        <source>Button style 3</source>
        <translation>Button-Stil 3</translation>
    </message>
    <message>
        <source>Button style 4</source>
        <translation>Button-Stil 4</translation>
    </message>
    <message>
        <source>Button style 5</source>
        <translation>Button-Stil 5</translation>
    </message>
    <message>
        <source>Button style 6</source>
        <translation>Button-Stil 6</translation>
    </message>
    <message>
        <source>Style bmp: the button shows a bitmap of the library</source>
        <translation>Stil bmp: der Button zeigt ein Bitmap der Bitmapdatei</translation>
    </message>
    <message>
        <source>The style of the state shown</source>
        <translation>Der Stil des gezeigten Status</translation>
    </message>
    <message>
        <source>Switch between the Off and the On state</source>
        <translation>Zwischen dem Status Off und On umschalten</translation>
    </message>
    <message>
        <source>The bitmap&apos;s number in the library; Enter applies it</source>
        <translation>Die Nummer des Bitmaps in der Bitmapdatei; Enter übernimmt sie</translation>
    </message>
    <message>
        <source>The button&apos;s text; Enter starts a new line</source>
        <translation>Der Text des Buttons; Enter beginnt eine neue Zeile</translation>
    </message>
    <message>
        <source>Text style 1</source>
        <translation>Textstil 1</translation>
    </message>
    <message>
        <source>Text style 2</source>
        <translation>Textstil 2</translation>
    </message>
    <message>
        <source>Text style 3</source>
        <translation>Textstil 3</translation>
    </message>
    <message>
        <source>Text style 4</source>
        <translation>Textstil 4</translation>
    </message>
    <message>
        <source>Text style 5</source>
        <translation>Textstil 5</translation>
    </message>
    <message>
        <source>Text style 6</source>
        <translation>Textstil 6</translation>
    </message>
    <message>
        <source>Pixels between the text&apos;s lines; Enter applies it</source>
        <translation>Pixel zwischen den Textzeilen; Enter übernimmt sie</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>Fetter Text</translation>
    </message>
    <message>
        <source>Normal text</source>
        <translation>Normaler Text</translation>
    </message>
    <message>
        <source>Give the On state the Off state&apos;s text</source>
        <translation>Dem Status On den Text des Status Off geben</translation>
    </message>
    <message>
        <source>The panel keeps the button&apos;s state</source>
        <translation>Das Panel speichert den Status des Buttons</translation>
    </message>
    <message>
        <source>The panel does not keep the button&apos;s state</source>
        <translation>Das Panel speichert den Status des Buttons nicht</translation>
    </message>
    <message>
        <source>Choose the text colour</source>
        <translation>Die Textfarbe wählen</translation>
    </message>
    <message>
        <source>Choose the frame colour</source>
        <translation>Die Randfarbe wählen</translation>
    </message>
    <message>
        <source>Choose the fill colour</source>
        <translation>Die Füllfarbe wählen</translation>
    </message>
    <message>
        <source>Choose the bitmap&apos;s colour</source>
        <translation>Die Farbe des Bitmaps wählen</translation>
    </message>
    <message>
        <source>Take this button&apos;s style and size</source>
        <translation>Stil und Größe dieses Buttons übernehmen</translation>
    </message>
    <message>
        <source>Give this button the size taken</source>
        <translation>Diesem Button die übernommene Größe geben</translation>
    </message>
    <message>
        <source>Give this button the style taken</source>
        <translation>Diesem Button den übernommenen Stil geben</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Button (and %1 more)</source>
        <translation>Button (und %1 weitere)</translation>
    </message>
    <message>
        <source>(several)</source>
        <translation>(mehrere)</translation>
    </message>
    <message>
        <source>The x of the button&apos;s centre on the page</source>
        <translation>Die X-Koordinate der Mitte des Buttons auf der Seite</translation>
    </message>
    <message>
        <source>The y of the button&apos;s centre on the page</source>
        <translation>Die Y-Koordinate der Mitte des Buttons auf der Seite</translation>
    </message>
</context>
<context>
    <name>vun::CanvasTool</name>
    <message>
        <source>Move Button %1</source>
        <translation>Button %1 verschieben</translation>
    </message>
    <message>
        <source>Move Bargraph %1</source>
        <translation>Bargraph %1 verschieben</translation>
    </message>
    <message>
        <source>Delete Button %1</source>
        <translation>Button %1 löschen</translation>
    </message>
    <message>
        <source>Resize Button %1</source>
        <translation>Größe von Button %1 ändern</translation>
    </message>
    <message>
        <source>Move and Resize Button %1</source>
        <translation>Button %1 verschieben und seine Größe ändern</translation>
    </message>
    <message>
        <source>Give Style to Button %1</source>
        <translation>Button %1 den übernommenen Stil geben</translation>
    </message>
    <message>
        <source>Give Size to Button %1</source>
        <translation>Button %1 die übernommene Größe geben</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1 verschieben</translation>
    </message>
    <message>
        <source>Move and Resize %1</source>
        <translation>%1 verschieben und ihre Größe ändern</translation>
    </message>
    <message>
        <source>Resize %1</source>
        <translation>Größe von %1 ändern</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
</context>
<context>
    <name>vun::CanvasWindow</name>
    <message>
        <source>Designer of touch panel pages and their scripts.</source>
        <translation>Gestaltet die Seiten von Touch-Panels und ihre Skripte.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>%1 is no longer there; it was taken off the recent files.</source>
        <translation>%1 ist nicht mehr vorhanden und wurde aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>S&amp;election</source>
        <translation>&amp;Auswahl</translation>
    </message>
    <message>
        <source>&amp;Button</source>
        <translation>&amp;Button</translation>
    </message>
    <message>
        <source>B&amp;argraph</source>
        <translation>B&amp;argraph</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>An&amp;ordnen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>&lt;opened&gt;</source>
        <translation>&lt;geöffnet&gt;</translation>
    </message>
    <message>
        <source>Bargraph</source>
        <translation>Bargraph</translation>
    </message>
    <message>
        <source>key %1</source>
        <translation>Key %1</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>no selection</source>
        <translation>keine Auswahl</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfung</translation>
    </message>
    <message>
        <source>&amp;Panel preview</source>
        <translation>&amp;Panel-Vorschau</translation>
    </message>
    <message>
        <source>Compare with Sa&amp;ved</source>
        <translation>Mit &amp;Gespeichertem vergleichen</translation>
    </message>
    <message>
        <source>Compare with &amp;File…</source>
        <translation>Mit &amp;Datei vergleichen…</translation>
    </message>
    <message>
        <source>The design has not been saved yet: there is no saved file to compare with.</source>
        <translation>Der Entwurf wurde noch nicht gespeichert: es gibt keine gespeicherte Datei zum Vergleichen.</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>&amp;Links ausrichten</translation>
    </message>
    <message>
        <source>Align &amp;Centre</source>
        <translation>&amp;Zentriert ausrichten</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>&amp;Rechts ausrichten</translation>
    </message>
    <message>
        <source>Align &amp;Top</source>
        <translation>&amp;Oben ausrichten</translation>
    </message>
    <message>
        <source>Align &amp;Middle</source>
        <translation>&amp;Mittig ausrichten</translation>
    </message>
    <message>
        <source>Align &amp;Bottom</source>
        <translation>&amp;Unten ausrichten</translation>
    </message>
    <message>
        <source>Distribute &amp;Horizontally</source>
        <translation>&amp;Horizontal verteilen</translation>
    </message>
    <message>
        <source>Distribute &amp;Vertically</source>
        <translation>&amp;Vertikal verteilen</translation>
    </message>
    <message>
        <source>Same &amp;Width</source>
        <translation>Gleiche &amp;Breite</translation>
    </message>
    <message>
        <source>Same H&amp;eight</source>
        <translation>Gleiche Höh&amp;e</translation>
    </message>
    <message>
        <source>Same &amp;Size</source>
        <translation>Gleiche &amp;Größe</translation>
    </message>
    <message>
        <source>Scale &amp;Page…</source>
        <translation>Seite &amp;skalieren…</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Snap to &amp;Objects</source>
        <translation>An Objekten &amp;einrasten</translation>
    </message>
    <message>
        <source>%1 objects selected</source>
        <translation>%1 Objekte ausgewählt</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <translation>%1 ausschneiden</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>%1 einfügen</translation>
    </message>
    <message>
        <source>Duplicate %1</source>
        <translation>%1 duplizieren</translation>
    </message>
    <message>
        <source>Open &amp;Folder…</source>
        <translation>&amp;Ordner öffnen…</translation>
    </message>
    <message>
        <source>Pa&amp;ges</source>
        <translation>S&amp;eiten</translation>
    </message>
    <message>
        <source>No pages in %1</source>
        <translation>Keine Seiten in %1</translation>
    </message>
</context>
<context>
    <name>vun::CheckSummaryLabel</name>
    <message>
        <source>Open the Check window</source>
        <translation>Das Prüfungsfenster öffnen</translation>
    </message>
</context>
<context>
    <name>vun::CheckWindow</name>
    <message>
        <source>No findings</source>
        <translation>Keine Befunde</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
</context>
<context>
    <name>vun::CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>%1 cannot be compared with: %2</source>
        <translation>Mit %1 kann nicht verglichen werden: %2</translation>
    </message>
    <message>
        <source>The same design as %1</source>
        <translation>Derselbe Entwurf wie %1</translation>
    </message>
    <message>
        <source>Against %1: %2</source>
        <translation>Gegenüber %1: %2</translation>
    </message>
</context>
<context>
    <name>vun::DesignDocument</name>
    <message>
        <source>User Colours</source>
        <translation>Benutzerfarben</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Grid Off</source>
        <translation>Raster aus</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Seitengröße</translation>
    </message>
    <message>
        <source>Bitmap Library</source>
        <translation>Bitmapdatei</translation>
    </message>
    <message>
        <source>Insert Button %1</source>
        <translation>Button %1 einfügen</translation>
    </message>
    <message>
        <source>Insert Bargraph %1</source>
        <translation>Bargraph %1 einfügen</translation>
    </message>
    <message>
        <source>Delete Bargraph %1</source>
        <translation>Bargraph %1 löschen</translation>
    </message>
    <message>
        <source>Key %1 is outside %2: %3 stored</source>
        <translation>Key %1 liegt außerhalb %2: %3 gespeichert</translation>
    </message>
    <message>
        <source>Width %1 is outside %2: %3 kept</source>
        <translation>Breite %1 liegt außerhalb %2: %3 beibehalten</translation>
    </message>
    <message>
        <source>Height %1 is outside %2: %3 kept</source>
        <translation>Höhe %1 liegt außerhalb %2: %3 beibehalten</translation>
    </message>
    <message>
        <source>Grid X %1 is outside %2: %3 stored</source>
        <translation>Raster X %1 liegt außerhalb %2: %3 gespeichert</translation>
    </message>
    <message>
        <source>Grid Y %1 is outside %2: %3 stored</source>
        <translation>Raster Y %1 liegt außerhalb %2: %3 gespeichert</translation>
    </message>
    <message>
        <source>Page width %1 is outside %2: %3 stored</source>
        <translation>Seitenbreite %1 liegt außerhalb %2: %3 gespeichert</translation>
    </message>
    <message>
        <source>Page height %1 is outside %2: %3 stored</source>
        <translation>Seitenhöhe %1 liegt außerhalb %2: %3 gespeichert</translation>
    </message>
    <message>
        <source>X %1 puts the object partly outside the page (%2): %3 kept</source>
        <translation>X %1 setzt das Objekt teilweise außerhalb der Seite (%2): %3 beibehalten</translation>
    </message>
    <message>
        <source>Y %1 puts the object partly outside the page (%2): %3 kept</source>
        <translation>Y %1 setzt das Objekt teilweise außerhalb der Seite (%2): %3 beibehalten</translation>
    </message>
    <message>
        <source>Align %1 Left</source>
        <translation>%1 links ausrichten</translation>
    </message>
    <message>
        <source>Align %1 to the Centre</source>
        <translation>%1 zentriert ausrichten</translation>
    </message>
    <message>
        <source>Align %1 Right</source>
        <translation>%1 rechts ausrichten</translation>
    </message>
    <message>
        <source>Align %1 to the Top</source>
        <translation>%1 oben ausrichten</translation>
    </message>
    <message>
        <source>Align %1 to the Middle</source>
        <translation>%1 mittig ausrichten</translation>
    </message>
    <message>
        <source>Align %1 to the Bottom</source>
        <translation>%1 unten ausrichten</translation>
    </message>
    <message>
        <source>Same Width for %1</source>
        <translation>Gleiche Breite für %1</translation>
    </message>
    <message>
        <source>Same Height for %1</source>
        <translation>Gleiche Höhe für %1</translation>
    </message>
    <message>
        <source>Same Size for %1</source>
        <translation>Gleiche Größe für %1</translation>
    </message>
    <message>
        <source>Keys %1</source>
        <translation>Keys %1</translation>
    </message>
    <message>
        <source>Names %1</source>
        <translation>Namen %1</translation>
    </message>
    <message>
        <source>Keys %1 stay double: every key 1 … 255 is in use</source>
        <translation>Keys %1 bleiben doppelt: jeder Key 1 … 255 ist vergeben</translation>
    </message>
    <message>
        <source>Nothing pasted: %1 buttons and %2 bargraphs, but only %3 and %4 fit on this page</source>
        <translation>Nichts eingefügt: %1 Buttons und %2 Bargraphs, aber nur %3 und %4 passen auf diese Seite</translation>
    </message>
    <message>
        <source>1 Object</source>
        <translation>1 Objekt</translation>
    </message>
    <message>
        <source>%1 Objects</source>
        <translation>%1 Objekte</translation>
    </message>
    <message>
        <source>Distribute %1 Horizontally</source>
        <translation>%1 horizontal verteilen</translation>
    </message>
    <message>
        <source>Distribute %1 Vertically</source>
        <translation>%1 vertikal verteilen</translation>
    </message>
    <message>
        <source>Scale Page to %1 × %2</source>
        <translation>Seite auf %1 × %2 skalieren</translation>
    </message>
    <message>
        <source>%1 of %2 Buttons</source>
        <translation>%1 von %2 Buttons</translation>
    </message>
    <message>
        <source>%1 of %2 Bargraphs</source>
        <translation>%1 von %2 Bargraphs</translation>
    </message>
    <message>
        <source>The clipboard holds no objects of a page</source>
        <translation>Die Zwischenablage enthält keine Objekte einer Seite</translation>
    </message>
</context>
<context>
    <name>vun::DiskChangeBar</name>
    <message>
        <source>&amp;Reload</source>
        <translation>Neu &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Meine behalten</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program.</source>
        <translation>%1 wurde von einem anderen Programm auf der Platte geändert.</translation>
    </message>
    <message>
        <source>%1 changed on disk</source>
        <translation>%1 auf der Platte geändert</translation>
    </message>
    <message>
        <source>Changed on disk</source>
        <translation>Auf der Platte geändert</translation>
    </message>
</context>
<context>
    <name>vun::FieldEdit</name>
    <message>
        <source>(several)</source>
        <translation>(mehrere)</translation>
    </message>
</context>
<context>
    <name>vun::HelpWindow</name>
    <message>
        <source>Menu keys:</source>
        <translation>Menütasten:</translation>
    </message>
    <message>
        <source>Zoom about the pointer</source>
        <translation>Zoomen um den Mauszeiger</translation>
    </message>
    <message>
        <source>Ctrl+Wheel</source>
        <translation>Strg+Mausrad</translation>
    </message>
    <message>
        <source>Scroll across</source>
        <translation>Seitwärts rollen</translation>
    </message>
    <message>
        <source>Shift+Wheel</source>
        <translation>Umschalt+Mausrad</translation>
    </message>
</context>
<context>
    <name>vun::PagesWindow</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 button</source>
        <translation>%1 Button</translation>
    </message>
    <message>
        <source>%1 buttons</source>
        <translation>%1 Buttons</translation>
    </message>
    <message>
        <source>%1 bargraph</source>
        <translation>%1 Bargraph</translation>
    </message>
    <message>
        <source>%1 bargraphs</source>
        <translation>%1 Bargraphs</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Name of the new page:</source>
        <translation>Name der neuen Seite:</translation>
    </message>
    <message>
        <source>Name of the copy:</source>
        <translation>Name der Kopie:</translation>
    </message>
    <message>
        <source>New name of the page:</source>
        <translation>Neuer Name der Seite:</translation>
    </message>
    <message>
        <source>Delete the page %1? These files will be removed: %2. Its entries leave the defines file.</source>
        <translation>Die Seite %1 löschen? Diese Dateien werden entfernt: %2. Ihre Einträge werden aus der Definitionsdatei entfernt.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Löschen…</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>In neuem Fenster öffnen</translation>
    </message>
</context>
<context>
    <name>vun::PanelPreviewWindow</name>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Running the page&apos;s scripts…</source>
        <translation>Die Skripte der Seite laufen…</translation>
    </message>
    <message>
        <source>Panel preview</source>
        <translation>Panel-Vorschau</translation>
    </message>
    <message>
        <source>A tap switches a button as a latching host program does: the first tap of a key runs its on routine, the next its off routine. A button that saves its state starts from its memory cell.</source>
        <translation>Ein Tippen schaltet einen Button wie ein rastendes Host-Programm: das erste Tippen auf einen Key führt seine On-Routine aus, das nächste seine Off-Routine. Ein Button, der seinen Status speichert, beginnt mit seiner Speicherzelle.</translation>
    </message>
    <message>
        <source>Bargraph values</source>
        <translation>Bargraph-Werte</translation>
    </message>
    <message>
        <source>Memory cells of saved buttons</source>
        <translation>Speicherzellen gespeicherter Buttons</translation>
    </message>
    <message>
        <source>Power cycle</source>
        <translation>Aus und ein</translation>
    </message>
    <message>
        <source>Build the page again with the memory kept, as when the panel is switched off and on</source>
        <translation>Die Seite mit erhaltenem Speicher neu aufbauen, wie nach Aus- und Einschalten des Panels</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Every memory cell to 0, then build the page again</source>
        <translation>Jede Speicherzelle auf 0, dann die Seite neu aufbauen</translation>
    </message>
    <message>
        <source>Page built.</source>
        <translation>Seite aufgebaut.</translation>
    </message>
    <message>
        <source>%1 (key %2, %3)</source>
        <translation>%1 (Key %2, %3)</translation>
    </message>
    <message>
        <source>(%1, %2): no touch area</source>
        <translation>(%1, %2): keine Touch-Fläche</translation>
    </message>
    <message>
        <source>(%1, %2): key %3, which has no routine</source>
        <translation>(%1, %2): Key %3, der keine Routine hat</translation>
    </message>
    <message>
        <source>(%1, %2): key %3 %4</source>
        <translation>(%1, %2): Key %3 %4</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Power cycled: the page built again with the memory kept.</source>
        <translation>Aus und ein: die Seite mit erhaltenem Speicher neu aufgebaut.</translation>
    </message>
    <message>
        <source>Memory reset to 0 and the page built again.</source>
        <translation>Speicher auf 0 gesetzt und die Seite neu aufgebaut.</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
</context>
<context>
    <name>vun::ProjectFlows</name>
    <message>
        <source>%1: %2. Save anyway?</source>
        <translation>%1: %2. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 is open in another VUN-Design window (process %2). Open it anyway?</source>
        <translation>%1 ist in einem anderen VUN-Design-Fenster geöffnet (Prozess %2). Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>A recovery copy of unsaved changes cannot be read; it is kept: %1</source>
        <translation>Eine Wiederherstellungskopie ungespeicherter Änderungen kann nicht gelesen werden; sie bleibt erhalten: %1</translation>
    </message>
    <message>
        <source>A page without a name</source>
        <translation>Eine Seite ohne Namen</translation>
    </message>
    <message>
        <source>%1 has changes from %2 that were never saved. Restore them?</source>
        <translation>%1 hat Änderungen von %2, die nie gespeichert wurden. Wiederherstellen?</translation>
    </message>
    <message>
        <source>The file was changed on disk since then: restored, the changes replace what is in it now.</source>
        <translation>Die Datei wurde seitdem auf der Platte geändert: wiederhergestellt ersetzen die Änderungen, was jetzt darin steht.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Restore Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen wiederherstellen</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 and its %n scripts</source>
        <translation>
            <numerusform>%1 und sein %n Skript gespeichert</numerusform>
            <numerusform>%1 und seine %n Skripte gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>The page is shown without its bitmaps.</source>
        <translation>Die Seite wird ohne ihre Bitmaps gezeigt.</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>Reload from Disk</source>
        <translation>Von der Platte neu laden</translation>
    </message>
    <message>
        <source>Reloaded %1</source>
        <translation>%1 neu geladen</translation>
    </message>
    <message>
        <source>A save keeps the old file as %1~.</source>
        <translation>Beim Speichern bleibt die alte Datei als %1~ erhalten.</translation>
    </message>
</context>
<context>
    <name>vun::QtPrompts</name>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Save page</source>
        <translation>Seite speichern</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Seite öffnen</translation>
    </message>
    <message>
        <source>Bitmap library</source>
        <translation>Bitmapdatei</translation>
    </message>
    <message>
        <source>Open folder of pages</source>
        <translation>Ordner mit Seiten öffnen</translation>
    </message>
</context>
<context>
    <name>vun::RecoveryKeeper</name>
    <message>
        <source>The recovery copy of the unsaved changes cannot be written (%1: %2); it is tried again.</source>
        <translation>Die Wiederherstellungskopie der ungespeicherten Änderungen kann nicht geschrieben werden (%1: %2); es wird erneut versucht.</translation>
    </message>
</context>
<context>
    <name>vun::ScalePageDialog</name>
    <message>
        <source>Scale Page</source>
        <translation>Seite skalieren</translation>
    </message>
    <message>
        <source>Every object&apos;s place and size scale with the page.</source>
        <translation>Ort und Größe jedes Objekts werden mit der Seite skaliert.</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
</context>
<context>
    <name>vun::SettingsWindow</name>
    <message>
        <source>Grid step across, in pixels; &quot;set&quot; applies it</source>
        <translation>Rasterschritt waagerecht in Pixeln; „set“ übernimmt ihn</translation>
    </message>
    <message>
        <source>Grid step down, in pixels; &quot;set&quot; applies it</source>
        <translation>Rasterschritt senkrecht in Pixeln; „set“ übernimmt ihn</translation>
    </message>
    <message>
        <source>Apply the grid steps and snap to the new grid</source>
        <translation>Die Rasterschritte übernehmen und am neuen Raster ausrichten</translation>
    </message>
    <message>
        <source>Switch the grid off: objects move pixel by pixel</source>
        <translation>Das Raster ausschalten: Objekte bewegen sich pixelweise</translation>
    </message>
    <message>
        <source>Page width in pixels; &quot;set&quot; applies it</source>
        <translation>Seitenbreite in Pixeln; „set“ übernimmt sie</translation>
    </message>
    <message>
        <source>Page height in pixels; &quot;set&quot; applies it</source>
        <translation>Seitenhöhe in Pixeln; „set“ übernimmt sie</translation>
    </message>
    <message>
        <source>Apply the page size</source>
        <translation>Die Seitengröße übernehmen</translation>
    </message>
    <message>
        <source>Choose the page&apos;s background colour</source>
        <translation>Die Hintergrundfarbe der Seite wählen</translation>
    </message>
    <message>
        <source>The page is a normal page</source>
        <translation>Die Seite ist eine normale Seite</translation>
    </message>
    <message>
        <source>The page is a subpage</source>
        <translation>Die Seite ist eine Unterseite</translation>
    </message>
    <message>
        <source>Read a bitmap library (.hob) for the buttons&apos; bitmaps</source>
        <translation>Eine Bitmapdatei (.hob) für die Bitmaps der Buttons lesen</translation>
    </message>
    <message>
        <source>The bitmap library that the page uses</source>
        <translation>Die Bitmapdatei, die die Seite verwendet</translation>
    </message>
    <message>
        <source>Show the page as the black-and-white LCD panel does</source>
        <translation>Die Seite wie das schwarzweiße LCD-Panel zeigen</translation>
    </message>
    <message>
        <source>Show the page as the 64-colour TFT panel does</source>
        <translation>Die Seite wie das 64-Farben-TFT-Panel zeigen</translation>
    </message>
    <message>
        <source>Show the keys of the canvas and the menus</source>
        <translation>Die Tasten der Zeichenfläche und der Menüs zeigen</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Page Kind</source>
        <translation>Seitenart</translation>
    </message>
    <message>
        <source>Panel Type</source>
        <translation>Paneltyp</translation>
    </message>
</context>
</TS>
