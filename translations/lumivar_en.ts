<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>App</name>
    <message>
        <source>kFileMenu</source>
        <extracomment>Datei</extracomment>
        <translation>File</translation>
    </message>
    <message>
        <source>kFileQuit</source>
        <extracomment>Beenden</extracomment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>kWindowMenu</source>
        <extracomment>Fenster</extracomment>
        <translation>Window</translation>
    </message>
    <message>
        <source>kWindowMinimize</source>
        <extracomment>Minimize</extracomment>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>kWindowZoom</source>
        <extracomment>Zoom</extracomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kWindowBringAllToFront</source>
        <extracomment>Bring all to front</extracomment>
        <translation>Bring all to front</translation>
    </message>
    <message>
        <source>kHelpMenu</source>
        <extracomment>Hilfe</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>kHelpUpdate</source>
        <extracomment>Nach Updates suchen</extracomment>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>kLabelLinks</source>
        <extracomment>Links</extracomment>
        <translation>Left</translation>
    </message>
    <message>
        <source>kLabelRechts</source>
        <extracomment>Rechts</extracomment>
        <translation>Right</translation>
    </message>
    <message>
        <source>kLabelRot</source>
        <extracomment>Rot</extracomment>
        <translation>Red</translation>
    </message>
    <message>
        <source>kLabelGrün</source>
        <extracomment>Grün</extracomment>
        <translation>Green</translation>
    </message>
    <message>
        <source>kLabelBlau</source>
        <extracomment>Blau</extracomment>
        <translation>Blue</translation>
    </message>
    <message>
        <source>kLabelFarbtemperatur</source>
        <extracomment>Farbtemperatur</extracomment>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>kLabelAusblenden</source>
        <extracomment>Drücken Sie die Leertaste, um die Bedienelemente ein- oder auszublenden</extracomment>
        <translation>Press the space bar to show or hide the controls</translation>
    </message>
    <message>
        <source>kTooltipSpacer</source>
        <extracomment>Mit dem Regler verschieben Sie die Trennlinie zwischen den beiden Flächen.</extracomment>
        <translation>Use this slider to move the dividing line between the two areas.</translation>
    </message>
    <message>
        <source>kTooltipWeißfeld</source>
        <extracomment>Weiß</extracomment>
        <translation>White</translation>
    </message>
    <message>
        <source>kTooltipSpektrum</source>
        <extracomment>Farbe auswählen</extracomment>
        <translation>Choose a colour</translation>
    </message>
    <message>
        <source>kLichtBeschreibung</source>
        <extracomment>Zwei Lichtflächen nebeneinander. Ein Klick blendet die Bedienelemente ein oder aus.</extracomment>
        <translation>Two light areas side by side. A click shows or hides the controls.</translation>
    </message>
    <message>
        <source>kAppAbout</source>
        <extracomment>Über Lumivar</extracomment>
        <translation>About Lumivar</translation>
    </message>
    <message>
        <source>kAboutTitle</source>
        <extracomment>Über Lumivar</extracomment>
        <translation>About Lumivar</translation>
    </message>
    <message>
        <source>kAboutDescription</source>
        <extracomment>Monitore als regelbare Lichtquelle nutzen</extracomment>
        <translation>Use monitors as an adjustable light source</translation>
    </message>
    <message>
        <source>kAboutVersion</source>
        <extracomment>Version %1 (%1 is the version number, &quot;1.1.0b&quot;)</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>kFileQuitShortcut</source>
        <extracomment>Cmd+Q (macOS), Strg+Q (Windows), Ctrl+Q (Linux); an empty translation leaves Quit without one</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>kNameRot</source>
        <extracomment>Rot (the red slider, spoken; its caption may be a letter)</extracomment>
        <translation>Red</translation>
    </message>
    <message>
        <source>kNameGrün</source>
        <extracomment>Grün (the green slider, spoken; its caption may be a letter)</extracomment>
        <translation>Green</translation>
    </message>
    <message>
        <source>kNameBlau</source>
        <extracomment>Blau (the blue slider, spoken; its caption may be a letter)</extracomment>
        <translation>Blue</translation>
    </message>
    <message>
        <source>kNameFarbtemperatur</source>
        <extracomment>Farbtemperatur (the temperature slider, spoken; its caption may be short)</extracomment>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>kNameTrennlinie</source>
        <extracomment>Trennlinie (the divider slider, spoken)</extracomment>
        <translation>Dividing line</translation>
    </message>
    <message>
        <source>kNameFarbspektrum</source>
        <extracomment>Farbspektrum (the hue strip, spoken; its value is the hue in degrees)</extracomment>
        <translation>Colour spectrum</translation>
    </message>
    <message>
        <source>kWeißfeldBeschreibung</source>
        <extracomment>Stellt Rot, Grün und Blau auf 255. (what pressing a white square does, spoken)</extracomment>
        <translation>Sets red, green and blue to 255.</translation>
    </message>
    <message>
        <source>kSzenenMenu</source>
        <extracomment>Szenen</extracomment>
        <translation>Scenes</translation>
    </message>
    <message>
        <source>kSzeneSpeichern</source>
        <extracomment>Aktuelles Licht speichern…</extracomment>
        <translation>Save current light…</translation>
    </message>
    <message>
        <source>kSzeneLöschen</source>
        <extracomment>Szene löschen</extracomment>
        <translation>Delete scene</translation>
    </message>
    <message>
        <source>kHeller</source>
        <extracomment>Heller (menu item: both light areas one step brighter)</extracomment>
        <translation>Brighter</translation>
    </message>
    <message>
        <source>kDunkler</source>
        <extracomment>Dunkler (menu item: both light areas one step dimmer)</extracomment>
        <translation>Dimmer</translation>
    </message>
    <message>
        <source>kWärmer</source>
        <extracomment>Wärmer (menu item: both light areas 100 K warmer)</extracomment>
        <translation>Warmer</translation>
    </message>
    <message>
        <source>kKühler</source>
        <extracomment>Kühler (menu item: both light areas 100 K cooler)</extracomment>
        <translation>Cooler</translation>
    </message>
    <message>
        <source>kSzeneNameFrage</source>
        <extracomment>Name der Szene:</extracomment>
        <translation>Scene name:</translation>
    </message>
    <message>
        <source>kSzeneErsetzenFrage</source>
        <extracomment>Es gibt schon eine Szene „%1“. Soll sie ersetzt werden?</extracomment>
        <translation>A scene called “%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>kSzeneErsetzen</source>
        <extracomment>Ersetzen</extracomment>
        <translation>Replace</translation>
    </message>
    <message>
        <source>kSzeneLöschenFrage</source>
        <extracomment>Die Szene „%1“ löschen?</extracomment>
        <translation>Delete the scene “%1”?</translation>
    </message>
    <message>
        <source>kSzeneLöschenKnopf</source>
        <extracomment>Löschen</extracomment>
        <translation>Delete</translation>
    </message>
    <message>
        <source>kSzeneEingebaut</source>
        <extracomment>„%1“ ist eine mitgelieferte Szene. Bitte wählen Sie einen anderen Namen.</extracomment>
        <translation>“%1” is a built-in scene. Please choose another name.</translation>
    </message>
    <message>
        <source>kSzenenVoll</source>
        <extracomment>Es können höchstens %1 eigene Szenen gespeichert werden. Löschen Sie zuerst eine andere. (%1 is 100)</extracomment>
        <translation>At most %1 scenes of your own can be saved. Delete one of them first.</translation>
    </message>
    <message>
        <source>kSzenenNichtGespeichert</source>
        <extracomment>Die Szenen konnten nicht gespeichert werden (%1). (%1 is the reason, in English)</extracomment>
        <translation>The scenes could not be saved (%1).</translation>
    </message>
    <message>
        <source>kSzeneKerzenlicht</source>
        <extracomment>Kerzenlicht (a built-in scene: white light of 1900 K)</extracomment>
        <translation>Candlelight</translation>
    </message>
    <message>
        <source>kSzeneGlühlampe</source>
        <extracomment>Glühlampe (a built-in scene: white light of 2700 K)</extracomment>
        <translation>Incandescent bulb</translation>
    </message>
    <message>
        <source>kSzeneHalogen</source>
        <extracomment>Halogen (a built-in scene: white light of 3200 K, as from a halogen lamp)</extracomment>
        <translation>Halogen</translation>
    </message>
    <message>
        <source>kSzeneNeutral</source>
        <extracomment>Neutral (a built-in scene: white light of 4000 K)</extracomment>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>kSzeneTageslicht</source>
        <extracomment>Tageslicht (a built-in scene: white light of 5600 K)</extracomment>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>kSzeneBedeckterHimmel</source>
        <extracomment>Bedeckter Himmel (a built-in scene: white light of 6500 K)</extracomment>
        <translation>Overcast sky</translation>
    </message>
    <message>
        <source>kWindowScreen</source>
        <extracomment>Bildschirm</extracomment>
        <translation>Screen</translation>
    </message>
    <message>
        <source>kCommandLineDescription</source>
        <extracomment>Macht den Bildschirm zu einer einstellbaren Lichtquelle. Die Optionen stellen das Licht für diesen Start ein, wie es die Regler tun; beim Beenden wird es gespeichert. Läuft Lumivar schon, übernimmt das laufende Fenster die Optionen.</extracomment>
        <translation>Turns the screen into an adjustable light source. The options set the light for this start as the sliders do; it is saved when Lumivar quits. If Lumivar is already running, its window takes the options.</translation>
    </message>
    <message>
        <source>kOptionHelp</source>
        <extracomment>Zeigt diese Hilfe an.</extracomment>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>kOptionVersion</source>
        <extracomment>Zeigt die Version an.</extracomment>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>kOptionLeft</source>
        <extracomment>Farbe der linken Fläche: #rrggbb oder r,g,b (je 0 bis 255).</extracomment>
        <translation>Colour of the left area: #rrggbb or r,g,b (each 0 to 255).</translation>
    </message>
    <message>
        <source>kOptionRight</source>
        <extracomment>Farbe der rechten Fläche: #rrggbb oder r,g,b (je 0 bis 255).</extracomment>
        <translation>Colour of the right area: #rrggbb or r,g,b (each 0 to 255).</translation>
    </message>
    <message>
        <source>kOptionColour</source>
        <extracomment>Farbe beider Flächen: #rrggbb oder r,g,b (je 0 bis 255).</extracomment>
        <translation>Colour of both areas: #rrggbb or r,g,b (each 0 to 255).</translation>
    </message>
    <message>
        <source>kOptionLeftTemperature</source>
        <extracomment>Farbtemperatur der linken Fläche in Kelvin, 1000 bis 10000.</extracomment>
        <translation>Colour temperature of the left area in kelvin, 1000 to 10000.</translation>
    </message>
    <message>
        <source>kOptionRightTemperature</source>
        <extracomment>Farbtemperatur der rechten Fläche in Kelvin, 1000 bis 10000.</extracomment>
        <translation>Colour temperature of the right area in kelvin, 1000 to 10000.</translation>
    </message>
    <message>
        <source>kOptionTemperature</source>
        <extracomment>Farbtemperatur beider Flächen in Kelvin, 1000 bis 10000.</extracomment>
        <translation>Colour temperature of both areas in kelvin, 1000 to 10000.</translation>
    </message>
    <message>
        <source>kOptionDivider</source>
        <extracomment>Position der Trennlinie, 0 (ganz links) bis 8000 (ganz rechts).</extracomment>
        <translation>Position of the dividing line, 0 (far left) to 8000 (far right).</translation>
    </message>
    <message>
        <source>kOptionHideControls</source>
        <extracomment>Startet mit ausgeblendeten Bedienelementen.</extracomment>
        <translation>Starts with the controls hidden.</translation>
    </message>
    <message>
        <source>kOptionScreen</source>
        <extracomment>Bildschirm für das Fenster: sein Name oder seine Nummer im Menü „Bildschirm“, ab 1.</extracomment>
        <translation>Screen for the window: its name, or its number in the Screen menu, from 1.</translation>
    </message>
    <message>
        <source>kOptionValueColour</source>
        <extracomment>FARBE</extracomment>
        <translation>COLOUR</translation>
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
        <translation>NAME|N</translation>
    </message>
    <message>
        <source>kOptionInvalid</source>
        <extracomment>Ungültiger Wert „%2“ für --%1; erlaubt: %3</extracomment>
        <translation>Invalid value “%2” for --%1; accepted: %3</translation>
    </message>
    <message>
        <source>kOptionAcceptsColour</source>
        <extracomment>#rrggbb oder r,g,b mit Werten von 0 bis 255</extracomment>
        <translation>#rrggbb or r,g,b with values from 0 to 255</translation>
    </message>
    <message>
        <source>kOptionAcceptsNumber</source>
        <extracomment>eine ganze Zahl von %1 bis %2</extracomment>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>kOptionAcceptsScreen</source>
        <extracomment>ein Bildschirmname oder eine Nummer ab 1</extracomment>
        <translation>a screen name or a number from 1</translation>
    </message>
    <message>
        <source>kOptionUnexpected</source>
        <extracomment>Unerwartetes Argument „%1“; „lumivar --help“ zeigt die Optionen.</extracomment>
        <translation>Unexpected argument “%1”; “lumivar --help” lists the options.</translation>
    </message>
    <message>
        <source>kSzeneVideokonferenz</source>
        <extracomment>Videokonferenz (a built-in scene: a warm key light and a dimmer fill light)</extracomment>
        <translation>Video call</translation>
    </message>
    <message>
        <source>kOptionScene</source>
        <extracomment>Wählt eine Szene aus dem Menü „Szenen“, vor den anderen Lichtoptionen.</extracomment>
        <translation>Chooses a scene from the Scenes menu, before the other light options.</translation>
    </message>
    <message>
        <source>kOptionValueScene</source>
        <extracomment>NAME</extracomment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>kOptionAcceptsScene</source>
        <extracomment>der Name einer Szene im Menü „Szenen“: %1 (%1 is the list of names, each in double quotes)</extracomment>
        <translation>the name of a scene in the Scenes menu: %1</translation>
    </message>
    <message>
        <source>kWindowKeepAwake</source>
        <extracomment>Bildschirm wach halten</extracomment>
        <translation>Keep screen awake</translation>
    </message>
    <message>
        <source>kWachHaltenGrund</source>
        <extracomment>Lumivar leuchtet</extracomment>
        <translation>Lumivar is in use as a light</translation>
    </message>
    <message>
        <source>kWindowCameraOn</source>
        <extracomment>Mit der Kamera einschalten (menu item: the light comes on while another program uses a camera)</extracomment>
        <translation>Turn on with the camera</translation>
    </message>
    <message>
        <source>kWindowOffAfter</source>
        <extracomment>Ausschalten nach (submenu: the light goes off after the time chosen in it)</extracomment>
        <translation>Turn off after</translation>
    </message>
    <message>
        <source>kMinuten</source>
        <extracomment>%1 Minuten (an item of &quot;Ausschalten nach&quot;; %1 is 15, 30, 60 or 120)</extracomment>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>kNie</source>
        <extracomment>Nie (an item of &quot;Ausschalten nach&quot;: the light stays on)</extracomment>
        <translation>Never</translation>
    </message>
    <message>
        <source>kWindowFullBrightness</source>
        <extracomment>Volle Bildschirmhelligkeit (menu item: the screen&apos;s backlight at its maximum while lit)</extracomment>
        <translation>Full screen brightness</translation>
    </message>
    <message>
        <source>kOptionOffAfter</source>
        <extracomment>Schaltet das Licht nach so vielen Minuten aus, von jetzt an gezählt (0.5 sind 30 Sekunden); 0 lässt es an.</extracomment>
        <translation>Turns the light off after this many minutes, counted from now (0.5 is 30 seconds); 0 keeps it on.</translation>
    </message>
    <message>
        <source>kOptionValueMinutes</source>
        <extracomment>MINUTEN</extracomment>
        <translation>MINUTES</translation>
    </message>
    <message>
        <source>kOptionAcceptsMinutes</source>
        <extracomment>eine Zahl von %1 bis %2, auch mit Dezimalpunkt</extracomment>
        <translation>a number from %1 to %2, also with a decimal point</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>kNoUpdateMessage</source>
        <extracomment>Es ist keine neuere Version verfügbar.</extracomment>
        <translation>No newer version is available.</translation>
    </message>
    <message>
        <source>kUpdateButtonCaption</source>
        <extracomment>Aktualisieren</extracomment>
        <translation>Update</translation>
    </message>
    <message>
        <source>kUpdateMessage1</source>
        <extracomment>Es ist eine neuere Version (</extracomment>
        <translation>A newer version (</translation>
    </message>
    <message>
        <source>kUpdateMessage2</source>
        <extracomment>) verfügbar; Ihre aktuelle Version ist</extracomment>
        <translation>) is available; your current version is </translation>
    </message>
    <message>
        <source>kFehlgeschlagen</source>
        <extracomment>Die Suche nach Updates ist fehlgeschlagen.</extracomment>
        <translation>The search for updates failed.</translation>
    </message>
    <message>
        <source>kGrundZeitlimit</source>
        <extracomment>Der Server hat nicht rechtzeitig geantwortet.</extracomment>
        <translation>The server did not answer in time.</translation>
    </message>
    <message>
        <source>kGrundKeineVerbindung</source>
        <extracomment>Keine Verbindung zum Server.</extracomment>
        <translation>No connection to the server.</translation>
    </message>
    <message>
        <source>kGrundZertifikat</source>
        <extracomment>Dem Zertifikat des Servers wird nicht vertraut.</extracomment>
        <translation>The server’s certificate is not trusted.</translation>
    </message>
    <message>
        <source>kGrundAntwort</source>
        <extracomment>Die Antwort des Servers war unvollständig oder zu groß.</extracomment>
        <translation>The server’s answer was incomplete or too large.</translation>
    </message>
    <message>
        <source>kGrundStatus</source>
        <extracomment>Der Server antwortete mit dem Status %1.</extracomment>
        <translation>The server answered with status %1.</translation>
    </message>
    <message>
        <source>kGrundModul</source>
        <extracomment>Ein Teil von Lumivar fehlt oder ist beschädigt. Installieren Sie Lumivar neu.</extracomment>
        <translation>Part of Lumivar is missing or damaged. Please reinstall Lumivar.</translation>
    </message>
</context>
</TS>
