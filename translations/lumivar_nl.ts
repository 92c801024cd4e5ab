<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>App</name>
    <message>
        <source>kFileMenu</source>
        <extracomment>Datei</extracomment>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>kFileQuit</source>
        <extracomment>Beenden</extracomment>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>kWindowMenu</source>
        <extracomment>Fenster</extracomment>
        <translation>Venster</translation>
    </message>
    <message>
        <source>kWindowMinimize</source>
        <extracomment>Minimize</extracomment>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>kWindowZoom</source>
        <extracomment>Zoom</extracomment>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>kWindowBringAllToFront</source>
        <extracomment>Bring all to front</extracomment>
        <translation>Alles naar voren halen</translation>
    </message>
    <message>
        <source>kHelpMenu</source>
        <extracomment>Hilfe</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>kHelpUpdate</source>
        <extracomment>Nach Updates suchen</extracomment>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>kLabelLinks</source>
        <extracomment>Links</extracomment>
        <translation>Links</translation>
    </message>
    <message>
        <source>kLabelRechts</source>
        <extracomment>Rechts</extracomment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>kLabelRot</source>
        <extracomment>Rot</extracomment>
        <translation>Rood</translation>
    </message>
    <message>
        <source>kLabelGrün</source>
        <extracomment>Grün</extracomment>
        <translation>Groen</translation>
    </message>
    <message>
        <source>kLabelBlau</source>
        <extracomment>Blau</extracomment>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>kLabelFarbtemperatur</source>
        <extracomment>Farbtemperatur</extracomment>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>kLabelAusblenden</source>
        <extracomment>Drücken Sie die Leertaste, um die Bedienelemente ein- oder auszublenden</extracomment>
        <translation>Druk op de spatiebalk om de bedieningselementen te tonen of te verbergen</translation>
    </message>
    <message>
        <source>kTooltipSpacer</source>
        <extracomment>Mit dem Regler verschieben Sie die Trennlinie zwischen den beiden Flächen.</extracomment>
        <translation>Met deze schuifregelaar verplaatst u de scheidingslijn tussen de twee vlakken.</translation>
    </message>
    <message>
        <source>kTooltipWeißfeld</source>
        <extracomment>Weiß</extracomment>
        <translation>Wit</translation>
    </message>
    <message>
        <source>kTooltipSpektrum</source>
        <extracomment>Farbe auswählen</extracomment>
        <translation>Kies een kleur</translation>
    </message>
    <message>
        <source>kLichtBeschreibung</source>
        <extracomment>Zwei Lichtflächen nebeneinander. Ein Klick blendet die Bedienelemente ein oder aus.</extracomment>
        <translation>Twee lichtvlakken naast elkaar. Een klik toont of verbergt de bedieningselementen.</translation>
    </message>
    <message>
        <source>kAppAbout</source>
        <extracomment>Über Lumivar</extracomment>
        <translation>Over Lumivar</translation>
    </message>
    <message>
        <source>kAboutTitle</source>
        <extracomment>Über Lumivar</extracomment>
        <translation>Over Lumivar</translation>
    </message>
    <message>
        <source>kAboutDescription</source>
        <extracomment>Monitore als regelbare Lichtquelle nutzen</extracomment>
        <translation>Monitoren gebruiken als regelbare lichtbron</translation>
    </message>
    <message>
        <source>kAboutVersion</source>
        <extracomment>Version %1 (%1 is the version number, &quot;1.1.0b&quot;)</extracomment>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>kFileQuitShortcut</source>
        <extracomment>Cmd+Q (macOS), Strg+Q (Windows), Ctrl+Q (Linux); an empty translation leaves Quit without one</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>kNameRot</source>
        <extracomment>Rot (the red slider, spoken; its caption may be a letter)</extracomment>
        <translation>Rood</translation>
    </message>
    <message>
        <source>kNameGrün</source>
        <extracomment>Grün (the green slider, spoken; its caption may be a letter)</extracomment>
        <translation>Groen</translation>
    </message>
    <message>
        <source>kNameBlau</source>
        <extracomment>Blau (the blue slider, spoken; its caption may be a letter)</extracomment>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>kNameFarbtemperatur</source>
        <extracomment>Farbtemperatur (the temperature slider, spoken; its caption may be short)</extracomment>
        <translation>Kleurtemperatuur</translation>
    </message>
    <message>
        <source>kNameTrennlinie</source>
        <extracomment>Trennlinie (the divider slider, spoken)</extracomment>
        <translation>Scheidingslijn</translation>
    </message>
    <message>
        <source>kNameFarbspektrum</source>
        <extracomment>Farbspektrum (the hue strip, spoken; its value is the hue in degrees)</extracomment>
        <translation>Kleurenspectrum</translation>
    </message>
    <message>
        <source>kWeißfeldBeschreibung</source>
        <extracomment>Stellt Rot, Grün und Blau auf 255. (what pressing a white square does, spoken)</extracomment>
        <translation>Zet rood, groen en blauw op 255.</translation>
    </message>
    <message>
        <source>kSzenenMenu</source>
        <extracomment>Szenen</extracomment>
        <translation>Scènes</translation>
    </message>
    <message>
        <source>kSzeneSpeichern</source>
        <extracomment>Aktuelles Licht speichern…</extracomment>
        <translation>Huidig licht opslaan…</translation>
    </message>
    <message>
        <source>kSzeneLöschen</source>
        <extracomment>Szene löschen</extracomment>
        <translation>Scène verwijderen</translation>
    </message>
    <message>
        <source>kHeller</source>
        <extracomment>Heller (menu item: both light areas one step brighter)</extracomment>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>kDunkler</source>
        <extracomment>Dunkler (menu item: both light areas one step dimmer)</extracomment>
        <translation>Donkerder</translation>
    </message>
    <message>
        <source>kWärmer</source>
        <extracomment>Wärmer (menu item: both light areas 100 K warmer)</extracomment>
        <translation>Warmer</translation>
    </message>
    <message>
        <source>kKühler</source>
        <extracomment>Kühler (menu item: both light areas 100 K cooler)</extracomment>
        <translation>Koeler</translation>
    </message>
    <message>
        <source>kSzeneNameFrage</source>
        <extracomment>Name der Szene:</extracomment>
        <translation>Naam van de scène:</translation>
    </message>
    <message>
        <source>kSzeneErsetzenFrage</source>
        <extracomment>Es gibt schon eine Szene „%1“. Soll sie ersetzt werden?</extracomment>
        <translation>Er bestaat al een scène ‘%1’. Vervangen?</translation>
    </message>
    <message>
        <source>kSzeneErsetzen</source>
        <extracomment>Ersetzen</extracomment>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>kSzeneLöschenFrage</source>
        <extracomment>Die Szene „%1“ löschen?</extracomment>
        <translation>De scène ‘%1’ verwijderen?</translation>
    </message>
    <message>
        <source>kSzeneLöschenKnopf</source>
        <extracomment>Löschen</extracomment>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>kSzeneEingebaut</source>
        <extracomment>„%1“ ist eine mitgelieferte Szene. Bitte wählen Sie einen anderen Namen.</extracomment>
        <translation>‘%1’ is een meegeleverde scène. Kies een andere naam.</translation>
    </message>
    <message>
        <source>kSzenenVoll</source>
        <extracomment>Es können höchstens %1 eigene Szenen gespeichert werden. Löschen Sie zuerst eine andere. (%1 is 100)</extracomment>
        <translation>Er kunnen hoogstens %1 eigen scènes worden opgeslagen. Verwijder er eerst een.</translation>
    </message>
    <message>
        <source>kSzenenNichtGespeichert</source>
        <extracomment>Die Szenen konnten nicht gespeichert werden (%1). (%1 is the reason, in English)</extracomment>
        <translation>De scènes konden niet worden opgeslagen (%1).</translation>
    </message>
    <message>
        <source>kSzeneKerzenlicht</source>
        <extracomment>Kerzenlicht (a built-in scene: white light of 1900 K)</extracomment>
        <translation>Kaarslicht</translation>
    </message>
    <message>
        <source>kSzeneGlühlampe</source>
        <extracomment>Glühlampe (a built-in scene: white light of 2700 K)</extracomment>
        <translation>Gloeilamp</translation>
    </message>
    <message>
        <source>kSzeneHalogen</source>
        <extracomment>Halogen (a built-in scene: white light of 3200 K, as from a halogen lamp)</extracomment>
        <translation>Halogeen</translation>
    </message>
    <message>
        <source>kSzeneNeutral</source>
        <extracomment>Neutral (a built-in scene: white light of 4000 K)</extracomment>
        <translation>Neutraal</translation>
    </message>
    <message>
        <source>kSzeneTageslicht</source>
        <extracomment>Tageslicht (a built-in scene: white light of 5600 K)</extracomment>
        <translation>Daglicht</translation>
    </message>
    <message>
        <source>kSzeneBedeckterHimmel</source>
        <extracomment>Bedeckter Himmel (a built-in scene: white light of 6500 K)</extracomment>
        <translation>Bewolkte hemel</translation>
    </message>
    <message>
        <source>kWindowScreen</source>
        <extracomment>Bildschirm</extracomment>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>kCommandLineDescription</source>
        <extracomment>Macht den Bildschirm zu einer einstellbaren Lichtquelle. Die Optionen stellen das Licht für diesen Start ein, wie es die Regler tun; beim Beenden wird es gespeichert. Läuft Lumivar schon, übernimmt das laufende Fenster die Optionen.</extracomment>
        <translation>Maakt van het scherm een instelbare lichtbron. De opties stellen het licht voor deze start in zoals de schuifregelaars dat doen; het wordt bij afsluiten bewaard. Draait Lumivar al, dan neemt het geopende venster de opties over.</translation>
    </message>
    <message>
        <source>kOptionHelp</source>
        <extracomment>Zeigt diese Hilfe an.</extracomment>
        <translation>Toont deze hulp.</translation>
    </message>
    <message>
        <source>kOptionVersion</source>
        <extracomment>Zeigt die Version an.</extracomment>
        <translation>Toont de versie.</translation>
    </message>
    <message>
        <source>kOptionLeft</source>
        <extracomment>Farbe der linken Fläche: #rrggbb oder r,g,b (je 0 bis 255).</extracomment>
        <translation>Kleur van het linkervlak: #rrggbb of r,g,b (elk 0 tot en met 255).</translation>
    </message>
    <message>
        <source>kOptionRight</source>
        <extracomment>Farbe der rechten Fläche: #rrggbb oder r,g,b (je 0 bis 255).</extracomment>
        <translation>Kleur van het rechtervlak: #rrggbb of r,g,b (elk 0 tot en met 255).</translation>
    </message>
    <message>
        <source>kOptionColour</source>
        <extracomment>Farbe beider Flächen: #rrggbb oder r,g,b (je 0 bis 255).</extracomment>
        <translation>Kleur van beide vlakken: #rrggbb of r,g,b (elk 0 tot en met 255).</translation>
    </message>
    <message>
        <source>kOptionLeftTemperature</source>
        <extracomment>Farbtemperatur der linken Fläche in Kelvin, 1000 bis 10000.</extracomment>
        <translation>Kleurtemperatuur van het linkervlak in kelvin, 1000 tot en met 10000.</translation>
    </message>
    <message>
        <source>kOptionRightTemperature</source>
        <extracomment>Farbtemperatur der rechten Fläche in Kelvin, 1000 bis 10000.</extracomment>
        <translation>Kleurtemperatuur van het rechtervlak in kelvin, 1000 tot en met 10000.</translation>
    </message>
    <message>
        <source>kOptionTemperature</source>
        <extracomment>Farbtemperatur beider Flächen in Kelvin, 1000 bis 10000.</extracomment>
        <translation>Kleurtemperatuur van beide vlakken in kelvin, 1000 tot en met 10000.</translation>
    </message>
    <message>
        <source>kOptionDivider</source>
        <extracomment>Position der Trennlinie, 0 (ganz links) bis 8000 (ganz rechts).</extracomment>
        <translation>Positie van de scheidingslijn, 0 (helemaal links) tot en met 8000 (helemaal rechts).</translation>
    </message>
    <message>
        <source>kOptionHideControls</source>
        <extracomment>Startet mit ausgeblendeten Bedienelementen.</extracomment>
        <translation>Start met verborgen bedieningselementen.</translation>
    </message>
    <message>
        <source>kOptionScreen</source>
        <extracomment>Bildschirm für das Fenster: sein Name oder seine Nummer im Menü „Bildschirm“, ab 1.</extracomment>
        <translation>Scherm voor het venster: de naam of het nummer in het menu ‘Scherm’, vanaf 1.</translation>
    </message>
    <message>
        <source>kOptionValueColour</source>
        <extracomment>FARBE</extracomment>
        <translation>KLEUR</translation>
    </message>
    <message>
        <source>kOptionValueKelvin</source>
        <extracomment>K</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <source>kOptionValueNumber</source>
        <extracomment>N</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>kOptionValueScreen</source>
        <extracomment>NAME|N</extracomment>
        <translation>NAAM|N</translation>
    </message>
    <message>
        <source>kOptionInvalid</source>
        <extracomment>Ungültiger Wert %2 für --%1; erlaubt: %3 (%2 is the value, already quoted)</extracomment>
        <translation>Ongeldige waarde %2 voor --%1; toegestaan: %3</translation>
    </message>
    <message>
        <source>kOptionAcceptsColour</source>
        <extracomment>#rrggbb oder r,g,b mit Werten von 0 bis 255</extracomment>
        <translation>#rrggbb of r,g,b met waarden van 0 tot en met 255</translation>
    </message>
    <message>
        <source>kOptionAcceptsNumber</source>
        <extracomment>eine ganze Zahl von %1 bis %2</extracomment>
        <translation>een geheel getal van %1 tot en met %2</translation>
    </message>
    <message>
        <source>kOptionAcceptsScreen</source>
        <extracomment>ein Bildschirmname oder eine Nummer ab 1</extracomment>
        <translation>een schermnaam of een nummer vanaf 1</translation>
    </message>
    <message>
        <source>kOptionUnexpected</source>
        <extracomment>Unerwartetes Argument %1. (%1 is the argument, already quoted; kOptionHint follows)</extracomment>
        <translation>Onverwacht argument %1.</translation>
    </message>
    <message>
        <source>kSzeneVideokonferenz</source>
        <extracomment>Videokonferenz (a built-in scene: a warm key light and a dimmer fill light)</extracomment>
        <translation>Videogesprek</translation>
    </message>
    <message>
        <source>kOptionScene</source>
        <extracomment>Wählt eine Szene aus dem Menü „Szenen“ oder nach ihrem Namen für Skripte (etwa daylight), vor den anderen Lichtoptionen. (daylight stays as it is: it is the same in every language)</extracomment>
        <translation>Kiest een scène uit het menu ‘Scènes’, of met haar naam voor scripts (zoals daylight), vóór de andere lichtopties.</translation>
    </message>
    <message>
        <source>kOptionValueScene</source>
        <extracomment>NAME</extracomment>
        <translation>NAAM</translation>
    </message>
    <message>
        <source>kOptionAcceptsScene</source>
        <extracomment>der Name einer Szene im Menü „Szenen“ oder ein Name für Skripte: %1 (%1 is the list of names, each already quoted)</extracomment>
        <translation>de naam van een scène in het menu ‘Scènes’ of een naam voor scripts: %1</translation>
    </message>
    <message>
        <source>kWindowKeepAwake</source>
        <extracomment>Bildschirm wach halten</extracomment>
        <translation>Scherm aan houden</translation>
    </message>
    <message>
        <source>kWachHaltenGrund</source>
        <extracomment>Lumivar leuchtet</extracomment>
        <translation>Lumivar wordt als lamp gebruikt</translation>
    </message>
    <message>
        <source>kOptionBrighter</source>
        <extracomment>Beide Flächen eine Stufe heller, wie „Heller“ im Menü „Szenen“.</extracomment>
        <translation>Beide vlakken een stap lichter, zoals ‘Lichter’ in het menu ‘Scènes’.</translation>
    </message>
    <message>
        <source>kOptionDimmer</source>
        <extracomment>Beide Flächen eine Stufe dunkler, wie „Dunkler“ im Menü „Szenen“.</extracomment>
        <translation>Beide vlakken een stap donkerder, zoals ‘Donkerder’ in het menu ‘Scènes’.</translation>
    </message>
    <message>
        <source>kOptionWarmer</source>
        <extracomment>Beide Flächen 100 K wärmer, wie „Wärmer“ im Menü „Szenen“.</extracomment>
        <translation>Beide vlakken 100 K warmer, zoals ‘Warmer’ in het menu ‘Scènes’.</translation>
    </message>
    <message>
        <source>kOptionCooler</source>
        <extracomment>Beide Flächen 100 K kühler, wie „Kühler“ im Menü „Szenen“.</extracomment>
        <translation>Beide vlakken 100 K koeler, zoals ‘Koeler’ in het menu ‘Scènes’.</translation>
    </message>
    <message>
        <source>kOptionToggle</source>
        <extracomment>Blendet die Bedienelemente aus oder ein, wie die Leertaste.</extracomment>
        <translation>Verbergt of toont de bedieningselementen, zoals de spatiebalk.</translation>
    </message>
    <message>
        <source>kOptionShow</source>
        <extracomment>Zeigt das Fenster und holt es nach vorn.</extracomment>
        <translation>Toont het venster en brengt het naar voren.</translation>
    </message>
    <message>
        <source>kOptionOff</source>
        <extracomment>Schaltet das Licht aus: Das Randlicht geht aus, das Fenster wird minimiert. Läuft Lumivar nicht, geschieht nichts.</extracomment>
        <translation>Zet het licht uit: het randlicht gaat uit, het venster wordt geminimaliseerd. Doet niets als Lumivar niet draait.</translation>
    </message>
    <message>
        <source>kOptionQuit</source>
        <extracomment>Beendet das laufende Lumivar. Läuft keines, geschieht nichts.</extracomment>
        <translation>Sluit het draaiende Lumivar af. Doet niets als er geen draait.</translation>
    </message>
    <message>
        <source>kWindowCameraOn</source>
        <extracomment>Mit der Kamera einschalten (menu item: the light comes on while another program uses a camera)</extracomment>
        <translation>Aanzetten met de camera</translation>
    </message>
    <message>
        <source>kWindowOffAfter</source>
        <extracomment>Ausschalten nach (submenu: the light goes off after the time chosen in it)</extracomment>
        <translation>Uitzetten na</translation>
    </message>
    <message>
        <source>kMinuten</source>
        <extracomment>%1 Minuten (an item of &quot;Ausschalten nach&quot;; %1 is 15, 30, 60 or 120)</extracomment>
        <translation>%1 minuten</translation>
    </message>
    <message>
        <source>kNie</source>
        <extracomment>Nie (an item of &quot;Ausschalten nach&quot;: the light stays on)</extracomment>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>kWindowFullBrightness</source>
        <extracomment>Volle Bildschirmhelligkeit (menu item: the screen&apos;s backlight at its maximum while lit)</extracomment>
        <translation>Volle schermhelderheid</translation>
    </message>
    <message>
        <source>kOptionOffAfter</source>
        <extracomment>Schaltet das Licht nach so vielen Minuten aus, von jetzt an gezählt (0.5 sind 30 Sekunden); 0 lässt es an.</extracomment>
        <translation>Zet het licht uit na zoveel minuten, vanaf nu geteld (0.5 is 30 seconden); 0 laat het aan.</translation>
    </message>
    <message>
        <source>kOptionValueMinutes</source>
        <extracomment>MINUTEN</extracomment>
        <translation>MINUTEN</translation>
    </message>
    <message>
        <source>kWindowEdgeLight</source>
        <extracomment>Randlicht (a band of light along the screen&apos;s edges; the Window menu&apos;s item that turns it on)</extracomment>
        <translation>Randlicht</translation>
    </message>
    <message>
        <source>kEdgeLightSettings</source>
        <extracomment>Randlicht einstellen (the submenu with the edge light&apos;s width and edges)</extracomment>
        <translation>Randlicht instellen</translation>
    </message>
    <message>
        <source>kEdgeLightWidth</source>
        <extracomment>Breite: %1 % (%1 is the edge light&apos;s width in percent of the screen&apos;s shorter side)</extracomment>
        <translation>Breedte: %1 %</translation>
    </message>
    <message>
        <source>kEdgeLightWider</source>
        <extracomment>Breiter (menu item: the edge light one step wider)</extracomment>
        <translation>Breder</translation>
    </message>
    <message>
        <source>kEdgeLightNarrower</source>
        <extracomment>Schmaler (menu item: the edge light one step narrower)</extracomment>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>kEdgeLightAllEdges</source>
        <extracomment>An allen vier Rändern (menu item: the band along all four edges of the screen)</extracomment>
        <translation>Langs alle vier randen</translation>
    </message>
    <message>
        <source>kEdgeLightSides</source>
        <extracomment>Nur an den Seiten (menu item: the band along the left and right edges only)</extracomment>
        <translation>Alleen langs de zijkanten</translation>
    </message>
    <message>
        <source>kEdgeLightKeepClear</source>
        <extracomment>Fenster vom Randlicht fernhalten (menu item: maximised windows stay inside the band)</extracomment>
        <translation>Vensters buiten het randlicht houden</translation>
    </message>
    <message>
        <source>kEdgeLightWayland</source>
        <extracomment>Unter Wayland kann Lumivar kein Fenster über den anderen halten, daher gibt es hier kein Randlicht. Starten Sie Lumivar unter XWayland, um es zu nutzen: QT_QPA_PLATFORM=xcb lumivar</extracomment>
        <translation>Onder Wayland kan Lumivar geen venster boven de andere houden, dus is hier geen randlicht. Start Lumivar onder XWayland om het te gebruiken: QT_QPA_PLATFORM=xcb lumivar</translation>
    </message>
    <message>
        <source>kOptionEdgeLight</source>
        <extracomment>Schaltet das Randlicht ein, einen Lichtrahmen um den Bildschirm des Fensters.</extracomment>
        <translation>Zet het randlicht aan, een lijst van licht rond het scherm van het venster.</translation>
    </message>
    <message>
        <source>kOptionNoEdgeLight</source>
        <extracomment>Schaltet das Randlicht aus.</extracomment>
        <translation>Zet het randlicht uit.</translation>
    </message>
    <message>
        <source>kOptionEdgeWidth</source>
        <extracomment>Breite des Randlichts in Prozent der kürzeren Bildschirmseite, 2 bis 25.</extracomment>
        <translation>Breedte van het randlicht in procent van de kortste zijde van het scherm, 2 tot 25.</translation>
    </message>
    <message>
        <source>kOptionEdgeSides</source>
        <extracomment>Ränder des Randlichts: all (alle vier) oder sides (nur links und rechts). (all and sides are the option&apos;s values; leave them as they are)</extracomment>
        <translation>Randen van het randlicht: all (alle vier) of sides (alleen links en rechts).</translation>
    </message>
    <message>
        <source>kOptionEdgeKeepClear</source>
        <extracomment>Hält maximierte Fenster aus dem Band des Randlichts heraus (X11).</extracomment>
        <translation>Houdt gemaximaliseerde vensters buiten de band van het randlicht (X11).</translation>
    </message>
    <message>
        <source>kOptionNoEdgeKeepClear</source>
        <extracomment>Lässt maximierte Fenster wieder bis an den Bildschirmrand.</extracomment>
        <translation>Laat gemaximaliseerde vensters weer tot aan de schermrand komen.</translation>
    </message>
    <message>
        <source>kOptionValuePercent</source>
        <extracomment>PROZENT</extracomment>
        <translation>PROCENT</translation>
    </message>
    <message>
        <source>kAnführung</source>
        <extracomment>„%1“ (how a message quotes a name, a value or a command; %1 is the quoted text)</extracomment>
        <translation>‘%1’</translation>
    </message>
    <message>
        <source>kOptionUnknown</source>
        <extracomment>Unbekannte Option %1. (%1 is the option as given, already quoted)</extracomment>
        <translation>Onbekende optie %1.</translation>
    </message>
    <message>
        <source>kOptionMissingValue</source>
        <extracomment>Nach %1 fehlt ein Wert. (%1 is the option, already quoted)</extracomment>
        <translation>Er ontbreekt een waarde na %1.</translation>
    </message>
    <message>
        <source>kOptionTakesNoValue</source>
        <extracomment>%1 nimmt keinen Wert. (%1 is the option, already quoted, given with &quot;=value&quot;)</extracomment>
        <translation>%1 neemt geen waarde.</translation>
    </message>
    <message>
        <source>kOptionHint</source>
        <extracomment>%1 zeigt die Optionen. (the line after a mistyped command line; %1 is &apos;lumivar --help&apos;, already quoted)</extracomment>
        <translation>%1 toont de opties.</translation>
    </message>
    <message>
        <source>kMeldungNichtÜbernommen</source>
        <extracomment>Lumivar läuft schon, hat die Optionen aber nicht übernommen (%1). (%1 is the reason)</extracomment>
        <translation>Lumivar draait al, maar heeft de opties niet overgenomen (%1).</translation>
    </message>
    <message>
        <source>kMeldungKeinBildschirm</source>
        <extracomment>Es gibt keinen Bildschirm %1; das Fenster kommt auf den Hauptbildschirm. (%1 is the name or number given, already quoted)</extracomment>
        <translation>Geen scherm %1; het venster gaat naar het hoofdscherm.</translation>
    </message>
    <message>
        <source>kMeldungKeineSzene</source>
        <extracomment>Es gibt keine Szene %1; das Licht bleibt, wie es ist. (%1 is the name, already quoted)</extracomment>
        <translation>Geen scène %1; het licht blijft zoals het is.</translation>
    </message>
    <message>
        <source>kMeldungNichtWach</source>
        <extracomment>Der Bildschirm kann nicht wach gehalten werden (%1); Lumivar läuft ohne das weiter.</extracomment>
        <translation>Het scherm kan niet wakker worden gehouden (%1); Lumivar gaat zonder verder.</translation>
    </message>
    <message>
        <source>kMeldungKeineAnzeige</source>
        <extracomment>Kein Bildschirm lässt sich öffnen: %1 (%1 is one of the next four reasons)</extracomment>
        <translation>Er kan geen beeldscherm worden geopend: %1</translation>
    </message>
    <message>
        <source>kGrundKeineAnzeigeGesetzt</source>
        <extracomment>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</extracomment>
        <translation>DISPLAY noch WAYLAND_DISPLAY is ingesteld</translation>
    </message>
    <message>
        <source>kGrundKeineAnzeigeAntwortet</source>
        <extracomment>keine Anzeige antwortet (%1, %2) (each %n is &quot;DISPLAY=:0&quot; or the next text)</extracomment>
        <translation>geen beeldscherm antwoordt (%1, %2)</translation>
    </message>
    <message>
        <source>kGrundNichtGesetzt</source>
        <extracomment>%1 ist nicht gesetzt (%1 is DISPLAY or WAYLAND_DISPLAY)</extracomment>
        <translation>%1 is niet ingesteld</translation>
    </message>
    <message>
        <source>kGrundMitPlattform</source>
        <extracomment>mit QT_QPA_PLATFORM=%1 (follows the reason; %1 is the platform asked for)</extracomment>
        <translation>met QT_QPA_PLATFORM=%1</translation>
    </message>
    <message>
        <source>kMeldungEinstellungenUnlesbar</source>
        <extracomment>Die Einstellungen %1 lassen sich nicht lesen (%2); es gelten die Voreinstellungen, und nichts wird gespeichert, damit die Datei bleibt, wie sie ist. (%1 is the file)</extracomment>
        <translation>De instellingen %1 kunnen niet worden gelezen (%2); de standaardwaarden gelden en er wordt niets opgeslagen, zodat het bestand blijft zoals het is.</translation>
    </message>
    <message>
        <source>kMeldungEinstellungsordner</source>
        <extracomment>Der Ordner %1 für die Einstellungen lässt sich nicht anlegen; sie sind nicht gespeichert.</extracomment>
        <translation>De map %1 voor de instellingen kan niet worden aangemaakt; de instellingen zijn niet opgeslagen.</translation>
    </message>
    <message>
        <source>kMeldungEinstellungenNichtGespeichert</source>
        <extracomment>Die Einstellungen %1 lassen sich nicht speichern (%2); die bisherige Datei bleibt.</extracomment>
        <translation>De instellingen %1 kunnen niet worden opgeslagen (%2); het vorige bestand blijft.</translation>
    </message>
    <message>
        <source>kMeldungSzenenUnlesbar</source>
        <extracomment>Die Szenen %1 lassen sich nicht lesen (%2); die Datei bleibt, wie sie ist.</extracomment>
        <translation>De scènes %1 kunnen niet worden gelezen (%2); het bestand blijft zoals het is.</translation>
    </message>
    <message>
        <source>kMeldungSzeneÜbersprungen</source>
        <extracomment>%1: %2; übersprungen (%1 is the scenes file, %2 the line and its fault, in English)</extracomment>
        <translation>%1: %2; overgeslagen</translation>
    </message>
    <message>
        <source>kMeldungSzenenNichtGespeichert</source>
        <extracomment>Die Szenen %1 lassen sich nicht speichern (%2).</extracomment>
        <translation>De scènes %1 kunnen niet worden opgeslagen (%2).</translation>
    </message>
    <message>
        <source>kWachHaltenNichtMöglich</source>
        <extracomment>Dieser Desktop hält den Bildschirm für Lumivar nicht wach.</extracomment>
        <translation>Deze desktop houdt het scherm niet wakker voor Lumivar.</translation>
    </message>
    <message>
        <source>kMeldungWeitereÜbersprungen</source>
        <extracomment>%1: %2 weitere beschädigte Zeilen übersprungen (%1 is the scenes file, %2 a number)</extracomment>
        <translation>%1: nog %2 beschadigde regels overgeslagen</translation>
    </message>
    <message>
        <source>kMeldungSzenenÜberGrenze</source>
        <extracomment>%1: %2 Szenen nach den ersten %3 übersprungen (%1 is the scenes file, %3 is 100)</extracomment>
        <translation>%1: %2 scènes na de eerste %3 overgeslagen</translation>
    </message>
    <message>
        <source>kMeldungAndereEinstellungen</source>
        <extracomment>Lumivar läuft in dieser Sitzung schon mit den Einstellungen %1; beenden Sie es, um Lumivar mit %2 zu starten. (%1 and %2 are preferences files, already quoted)</extracomment>
        <translation>Lumivar draait in deze sessie al met de instellingen %1; sluit het af om Lumivar met %2 te starten.</translation>
    </message>
    <message>
        <source>kMeldungGleichNochmal</source>
        <extracomment>Lumivar startet gerade oder wird beendet; versuchen Sie es gleich noch einmal.</extracomment>
        <translation>Lumivar wordt gestart of afgesloten; probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>kMeldungOhneKanal</source>
        <extracomment>Spätere Starts erreichen dieses Lumivar nicht (%1); es läuft für sich allein. (%1 is the reason, in English)</extracomment>
        <translation>Latere starts kunnen deze Lumivar niet bereiken (%1); hij draait op zichzelf.</translation>
    </message>
    <message>
        <source>kOptionAcceptsEdges</source>
        <extracomment>all oder sides (all and sides are the option&apos;s values; leave them as they are)</extracomment>
        <translation>Randlicht</translation>
    </message>
    <message>
        <source>kLichtAn</source>
        <extracomment>Licht an (the tray icon&apos;s menu item: shows the light)</extracomment>
        <translation>Licht aan</translation>
    </message>
    <message>
        <source>kOptionAcceptsMinutes</source>
        <extracomment>eine Zahl von %1 bis %2, auch mit Dezimalpunkt</extracomment>
        <translation>een getal van %1 tot en met %2, ook met een decimale punt</translation>
    </message>
    <message>
        <source>kMeldungKameras</source>
        <extracomment>Die Kameras lassen sich nicht beobachten (%1); das Licht folgt ihnen nicht. (%1 is the reason)</extracomment>
        <translation>De camera’s kunnen niet worden gevolgd (%1); het licht volgt ze niet.</translation>
    </message>
    <message>
        <source>kMeldungHelligkeit</source>
        <extracomment>Die Helligkeit des Bildschirms %1 lässt sich nicht einstellen (%2); sie bleibt, wie sie ist. (%1 is the screen&apos;s name, already quoted; %2 the reason)</extracomment>
        <translation>De helderheid van scherm %1 kan niet worden ingesteld (%2); ze blijft zoals ze is.</translation>
    </message>
    <message>
        <source>kMeldungHelligkeitNichtZurück</source>
        <extracomment>Die Helligkeit von %1 ist nicht wieder auf %2 (%3); der nächste Start versucht es noch einmal. (%1 is a backlight&apos;s name, already quoted, or DDC/CI for a monitor; %2 the level)</extracomment>
        <translation>De helderheid van %1 staat niet terug op %2 (%3); de volgende start probeert het opnieuw.</translation>
    </message>
    <message>
        <source>kMeldungHelligkeitNichtGemerkt</source>
        <extracomment>Die Helligkeit von vorher lässt sich nicht in %1 festhalten (%2); nach einem Absturz bleibt der Bildschirm hell. (%1 is the file, already quoted)</extracomment>
        <translation>De helderheid van daarvoor kan niet in %1 worden bewaard (%2); na een crash blijft het scherm fel.</translation>
    </message>
    <message>
        <source>kMeldungHelligkeitUnlesbar</source>
        <extracomment>Die Helligkeit von vorher in %1 lässt sich nicht lesen (%2); die Datei bleibt, wie sie ist. (%1 is the file, already quoted)</extracomment>
        <translation>De helderheid van daarvoor in %1 kan niet worden gelezen (%2); het bestand blijft zoals het is.</translation>
    </message>
    <message>
        <source>kWindowTrayIcon</source>
        <extracomment>Im Infobereich anzeigen (Window menu item: Lumivar shows an icon in the desktop&apos;s system tray)</extracomment>
        <translation>In het systeemvak tonen</translation>
    </message>
    <message>
        <source>kLichtAus</source>
        <extracomment>Licht aus (the tray icon&apos;s menu item: the edge light off, the window minimised)</extracomment>
        <translation>Licht uit</translation>
    </message>
    <message>
        <source>kMessung</source>
        <extracomment>%1 K, Duv %2, %3 % (an area&apos;s measured light, for its tooltip: %1 is the correlated colour temperature in kelvin, %2 the signed distance from the white of that temperature, +0,004 towards green, -0,004 towards magenta, %3 the brightness in percent of the screen&apos;s white)</extracomment>
        <translation>%1 K, Duv %2, %3 %</translation>
    </message>
    <message>
        <source>kKeinWeiß</source>
        <extracomment>kein Weiß (an area&apos;s measured light when it is black or too coloured to be a white)</extracomment>
        <translation>geen wit</translation>
    </message>
    <message>
        <source>kSzenenEchtesWeiß</source>
        <extracomment>Echtes Weiß bei dieser Temperatur (menu item: each area&apos;s red, green and blue set so that its light is the white of its temperature)</extracomment>
        <translation>Echt wit bij deze temperatuur</translation>
    </message>
    <message>
        <source>kOptionTrueWhite</source>
        <extracomment>Stellt Rot, Grün und Blau jeder Fläche so ein, dass ihr Licht das Weiß ihrer Farbtemperatur ist, so hell es geht.</extracomment>
        <translation>Stelt rood, groen en blauw van elk vlak zo in dat zijn licht het wit van zijn kleurtemperatuur is, zo helder als het kan.</translation>
    </message>
    <message>
        <source>kOptionStatus</source>
        <extracomment>Gibt das Licht beider Flächen (Farbtemperatur, Duv, Helligkeit), ob es an ist, das Randlicht und die Szene aus: vom laufenden Lumivar oder, läuft keines, wie es gespeichert ist.</extracomment>
        <translation>Geeft het licht van beide vlakken (kleurtemperatuur, Duv, helderheid), of het aan is, het randlicht en de scène: van de lopende Lumivar of, als er geen loopt, zoals het is opgeslagen.</translation>
    </message>
    <message>
        <source>kStatusLinks</source>
        <extracomment>Links: %1 (a line of --status; %1 is the left area&apos;s measured light)</extracomment>
        <translation>Links: %1</translation>
    </message>
    <message>
        <source>kStatusRechts</source>
        <extracomment>Rechts: %1 (a line of --status; %1 is the right area&apos;s measured light)</extracomment>
        <translation>Rechts: %1</translation>
    </message>
    <message>
        <source>kStatusLicht</source>
        <extracomment>Licht: %1 (a line of --status; %1 is kStatusAn or kStatusAus)</extracomment>
        <translation>Licht: %1</translation>
    </message>
    <message>
        <source>kStatusRandlicht</source>
        <extracomment>Randlicht: %1 (a line of --status; %1 is kStatusAn or kStatusAus)</extracomment>
        <translation>Randlicht: %1</translation>
    </message>
    <message>
        <source>kStatusSzene</source>
        <extracomment>Szene: %1 (a line of --status; %1 is the scene&apos;s name as the Szenen menu shows it, or kStatusKeineSzene)</extracomment>
        <translation>Scène: %1</translation>
    </message>
    <message>
        <source>kStatusAn</source>
        <extracomment>an (in a line of --status: the light or the edge light is on)</extracomment>
        <translation>aan</translation>
    </message>
    <message>
        <source>kStatusAus</source>
        <extracomment>aus (in a line of --status: the light or the edge light is off)</extracomment>
        <translation>uit</translation>
    </message>
    <message>
        <source>kStatusKeineSzene</source>
        <extracomment>keine (in the Szene line of --status: the light is no scene, or changed since one was chosen)</extracomment>
        <translation>geen</translation>
    </message>
    <message>
        <source>kEdgeLightWindowScreen</source>
        <extracomment>Bildschirm des Fensters (item of &quot;Randlicht einstellen&quot;: the band is on the main window&apos;s screen)</extracomment>
        <translation>Scherm van het venster</translation>
    </message>
    <message>
        <source>kEdgeLightAllScreens</source>
        <extracomment>Alle Bildschirme (item of &quot;Randlicht einstellen&quot;: a band on every connected screen)</extracomment>
        <translation>Alle schermen</translation>
    </message>
    <message>
        <source>kMeldungKeinRandlichtBildschirm</source>
        <extracomment>Es gibt keinen Bildschirm %1 für das Randlicht; es gibt: %2. (%1 is the name or number given, already quoted; %2 lists the connected screens&apos; names, each with its number)</extracomment>
        <translation>Er is geen scherm %1 voor het randlicht; er zijn: %2.</translation>
    </message>
    <message>
        <source>kOptionEdgeScreens</source>
        <extracomment>Bildschirme mit Randlicht: window (der des Fensters), all (alle) oder Namen oder Nummern wie im Menü „Bildschirm“, durch Kommas getrennt. (window and all stay as they are)</extracomment>
        <translation>Schermen met randlicht: window (dat van het venster), all (alle) of namen of nummers zoals in het menu ‘Scherm’, gescheiden door komma’s.</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>kNoUpdateMessage</source>
        <extracomment>Es ist keine neuere Version verfügbar.</extracomment>
        <translation>Er is geen nieuwere versie beschikbaar.</translation>
    </message>
    <message>
        <source>kUpdateButtonCaption</source>
        <extracomment>Aktualisieren</extracomment>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>kUpdateMessage1</source>
        <extracomment>Es ist eine neuere Version (</extracomment>
        <translation>Er is een nieuwere versie (</translation>
    </message>
    <message>
        <source>kUpdateMessage2</source>
        <extracomment>) verfügbar; Ihre aktuelle Version ist</extracomment>
        <translation>) beschikbaar; uw huidige versie is </translation>
    </message>
    <message>
        <source>kFehlgeschlagen</source>
        <extracomment>Die Suche nach Updates ist fehlgeschlagen.</extracomment>
        <translation>Het zoeken naar updates is mislukt.</translation>
    </message>
    <message>
        <source>kGrundZeitlimit</source>
        <extracomment>Der Server hat nicht rechtzeitig geantwortet.</extracomment>
        <translation>De server antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>kGrundKeineVerbindung</source>
        <extracomment>Keine Verbindung zum Server.</extracomment>
        <translation>Geen verbinding met de server.</translation>
    </message>
    <message>
        <source>kGrundZertifikat</source>
        <extracomment>Dem Zertifikat des Servers wird nicht vertraut.</extracomment>
        <translation>Het certificaat van de server wordt niet vertrouwd.</translation>
    </message>
    <message>
        <source>kGrundAntwort</source>
        <extracomment>Die Antwort des Servers war unvollständig oder zu groß.</extracomment>
        <translation>Het antwoord van de server was onvolledig of te groot.</translation>
    </message>
    <message>
        <source>kGrundStatus</source>
        <extracomment>Der Server antwortete mit dem Status %1.</extracomment>
        <translation>De server antwoordde met status %1.</translation>
    </message>
    <message>
        <source>kGrundWeiterleitung</source>
        <extracomment>Der Server leitete die Anfrage weiter, wohin Lumivar nicht folgt (nur https-Adressen, höchstens fünf Weiterleitungen).</extracomment>
        <translation>De server stuurde het verzoek door naar een bestemming die Lumivar niet volgt (alleen https-adressen, hoogstens vijf doorverwijzingen).</translation>
    </message>
    <message>
        <source>kGrundModul</source>
        <extracomment>Ein Teil von Lumivar fehlt oder ist beschädigt. Installieren Sie Lumivar neu.</extracomment>
        <translation>Een deel van Lumivar ontbreekt of is beschadigd. Installeer Lumivar opnieuw.</translation>
    </message>
</context>
</TS>
