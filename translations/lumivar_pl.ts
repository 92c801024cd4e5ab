<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>App</name>
    <message>
        <source>kFileMenu</source>
        <extracomment>Datei</extracomment>
        <translation>Plik</translation>
    </message>
    <message>
        <source>kFileQuit</source>
        <extracomment>Beenden</extracomment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>kWindowMenu</source>
        <extracomment>Fenster</extracomment>
        <translation>Okno</translation>
    </message>
    <message>
        <source>kWindowMinimize</source>
        <extracomment>Minimize</extracomment>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>kWindowZoom</source>
        <extracomment>Zoom</extracomment>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>kWindowBringAllToFront</source>
        <extracomment>Bring all to front</extracomment>
        <translation>Przenieś wszystko na wierzch</translation>
    </message>
    <message>
        <source>kHelpMenu</source>
        <extracomment>Hilfe</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>kHelpUpdate</source>
        <extracomment>Nach Updates suchen</extracomment>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>kLabelLinks</source>
        <extracomment>Links</extracomment>
        <translation>Lewa strona</translation>
    </message>
    <message>
        <source>kLabelRechts</source>
        <extracomment>Rechts</extracomment>
        <translation>Prawa strona</translation>
    </message>
    <message>
        <source>kLabelRot</source>
        <extracomment>Rot</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>kLabelGrün</source>
        <extracomment>Grün</extracomment>
        <translation>G</translation>
    </message>
    <message>
        <source>kLabelBlau</source>
        <extracomment>Blau</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>kLabelFarbtemperatur</source>
        <extracomment>Farbtemperatur</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>kLabelAusblenden</source>
        <extracomment>Drücken Sie die Leertaste, um die Bedienelemente ein- oder auszublenden</extracomment>
        <translation>Naciśnij spację, aby pokazać lub ukryć elementy sterujące</translation>
    </message>
    <message>
        <source>kTooltipSpacer</source>
        <extracomment>Mit dem Regler verschieben Sie die Trennlinie zwischen den beiden Flächen.</extracomment>
        <translation>Ten suwak przesuwa linię podziału między dwoma obszarami.</translation>
    </message>
    <message>
        <source>kTooltipWeißfeld</source>
        <extracomment>Weiß</extracomment>
        <translation>Biały</translation>
    </message>
    <message>
        <source>kTooltipSpektrum</source>
        <extracomment>Farbe auswählen</extracomment>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>kLichtBeschreibung</source>
        <extracomment>Zwei Lichtflächen nebeneinander. Ein Klick blendet die Bedienelemente ein oder aus.</extracomment>
        <translation>Dwa obszary światła obok siebie. Kliknięcie pokazuje lub ukrywa elementy sterujące.</translation>
    </message>
    <message>
        <source>kAppAbout</source>
        <extracomment>Über Lumivar</extracomment>
        <translation>O programie Lumivar</translation>
    </message>
    <message>
        <source>kAboutTitle</source>
        <extracomment>Über Lumivar</extracomment>
        <translation>O programie Lumivar</translation>
    </message>
    <message>
        <source>kAboutDescription</source>
        <extracomment>Monitore als regelbare Lichtquelle nutzen</extracomment>
        <translation>Monitor jako regulowane źródło światła</translation>
    </message>
    <message>
        <source>kAboutVersion</source>
        <extracomment>Version %1 (%1 is the version number, &quot;1.1.0b&quot;)</extracomment>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>kFileQuitShortcut</source>
        <extracomment>Cmd+Q (macOS), Strg+Q (Windows), Ctrl+Q (Linux); an empty translation leaves Quit without one</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>kNameRot</source>
        <extracomment>Rot (the red slider, spoken; its caption may be a letter)</extracomment>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>kNameGrün</source>
        <extracomment>Grün (the green slider, spoken; its caption may be a letter)</extracomment>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>kNameBlau</source>
        <extracomment>Blau (the blue slider, spoken; its caption may be a letter)</extracomment>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>kNameFarbtemperatur</source>
        <extracomment>Farbtemperatur (the temperature slider, spoken; its caption may be short)</extracomment>
        <translation>Temperatura barwowa</translation>
    </message>
    <message>
        <source>kNameTrennlinie</source>
        <extracomment>Trennlinie (the divider slider, spoken)</extracomment>
        <translation>Linia podziału</translation>
    </message>
    <message>
        <source>kNameFarbspektrum</source>
        <extracomment>Farbspektrum (the hue strip, spoken; its value is the hue in degrees)</extracomment>
        <translation>Widmo barw</translation>
    </message>
    <message>
        <source>kWeißfeldBeschreibung</source>
        <extracomment>Stellt Rot, Grün und Blau auf 255. (what pressing a white square does, spoken)</extracomment>
        <translation>Ustawia czerwony, zielony i niebieski na 255.</translation>
    </message>
    <message>
        <source>kSzenenMenu</source>
        <extracomment>Szenen</extracomment>
        <translation>Sceny</translation>
    </message>
    <message>
        <source>kSzeneSpeichern</source>
        <extracomment>Aktuelles Licht speichern…</extracomment>
        <translation>Zapisz bieżące światło…</translation>
    </message>
    <message>
        <source>kSzeneLöschen</source>
        <extracomment>Szene löschen</extracomment>
        <translation>Usuń scenę</translation>
    </message>
    <message>
        <source>kHeller</source>
        <extracomment>Heller (menu item: both light areas one step brighter)</extracomment>
        <translation>Jaśniej</translation>
    </message>
    <message>
        <source>kDunkler</source>
        <extracomment>Dunkler (menu item: both light areas one step dimmer)</extracomment>
        <translation>Ciemniej</translation>
    </message>
    <message>
        <source>kWärmer</source>
        <extracomment>Wärmer (menu item: both light areas 100 K warmer)</extracomment>
        <translation>Cieplej</translation>
    </message>
    <message>
        <source>kKühler</source>
        <extracomment>Kühler (menu item: both light areas 100 K cooler)</extracomment>
        <translation>Chłodniej</translation>
    </message>
    <message>
        <source>kSzeneNameFrage</source>
        <extracomment>Name der Szene:</extracomment>
        <translation>Nazwa sceny:</translation>
    </message>
    <message>
        <source>kSzeneErsetzenFrage</source>
        <extracomment>Es gibt schon eine Szene „%1“. Soll sie ersetzt werden?</extracomment>
        <translation>Scena „%1” już istnieje. Zastąpić ją?</translation>
    </message>
    <message>
        <source>kSzeneErsetzen</source>
        <extracomment>Ersetzen</extracomment>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>kSzeneLöschenFrage</source>
        <extracomment>Die Szene „%1“ löschen?</extracomment>
        <translation>Usunąć scenę „%1”?</translation>
    </message>
    <message>
        <source>kSzeneLöschenKnopf</source>
        <extracomment>Löschen</extracomment>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>kSzeneEingebaut</source>
        <extracomment>„%1“ ist eine mitgelieferte Szene. Bitte wählen Sie einen anderen Namen.</extracomment>
        <translation>„%1” to scena wbudowana. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>kSzenenVoll</source>
        <extracomment>Es können höchstens %1 eigene Szenen gespeichert werden. Löschen Sie zuerst eine andere. (%1 is 100)</extracomment>
        <translation>Można zapisać najwyżej %1 własnych scen. Najpierw usuń którąś z nich.</translation>
    </message>
    <message>
        <source>kSzenenNichtGespeichert</source>
        <extracomment>Die Szenen konnten nicht gespeichert werden (%1). (%1 is the reason, in English)</extracomment>
        <translation>Nie udało się zapisać scen (%1).</translation>
    </message>
    <message>
        <source>kSzeneKerzenlicht</source>
        <extracomment>Kerzenlicht (a built-in scene: white light of 1900 K)</extracomment>
        <translation>Światło świecy</translation>
    </message>
    <message>
        <source>kSzeneGlühlampe</source>
        <extracomment>Glühlampe (a built-in scene: white light of 2700 K)</extracomment>
        <translation>Żarówka</translation>
    </message>
    <message>
        <source>kSzeneHalogen</source>
        <extracomment>Halogen (a built-in scene: white light of 3200 K, as from a halogen lamp)</extracomment>
        <translation>Halogen</translation>
    </message>
    <message>
        <source>kSzeneNeutral</source>
        <extracomment>Neutral (a built-in scene: white light of 4000 K)</extracomment>
        <translation>Neutralne</translation>
    </message>
    <message>
        <source>kSzeneTageslicht</source>
        <extracomment>Tageslicht (a built-in scene: white light of 5600 K)</extracomment>
        <translation>Światło dzienne</translation>
    </message>
    <message>
        <source>kSzeneBedeckterHimmel</source>
        <extracomment>Bedeckter Himmel (a built-in scene: white light of 6500 K)</extracomment>
        <translation>Pochmurne niebo</translation>
    </message>
    <message>
        <source>kWindowScreen</source>
        <extracomment>Bildschirm</extracomment>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>kCommandLineDescription</source>
        <extracomment>Macht den Bildschirm zu einer einstellbaren Lichtquelle. Die Optionen stellen das Licht für diesen Start ein, wie es die Regler tun; beim Beenden wird es gespeichert. Läuft Lumivar schon, übernimmt das laufende Fenster die Optionen.</extracomment>
        <translation>Zamienia ekran w regulowane źródło światła. Opcje ustawiają światło dla tego uruchomienia tak jak suwaki; jest ono zapisywane przy zamknięciu. Jeśli Lumivar już działa, jego okno przejmuje opcje.</translation>
    </message>
    <message>
        <source>kOptionHelp</source>
        <extracomment>Zeigt diese Hilfe an.</extracomment>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>kOptionVersion</source>
        <extracomment>Zeigt die Version an.</extracomment>
        <translation>Wyświetla wersję.</translation>
    </message>
    <message>
        <source>kOptionLeft</source>
        <extracomment>Farbe der linken Fläche: #rrggbb oder r,g,b (je 0 bis 255).</extracomment>
        <translation>Kolor lewego obszaru: #rrggbb lub r,g,b (każdy od 0 do 255).</translation>
    </message>
    <message>
        <source>kOptionRight</source>
        <extracomment>Farbe der rechten Fläche: #rrggbb oder r,g,b (je 0 bis 255).</extracomment>
        <translation>Kolor prawego obszaru: #rrggbb lub r,g,b (każdy od 0 do 255).</translation>
    </message>
    <message>
        <source>kOptionColour</source>
        <extracomment>Farbe beider Flächen: #rrggbb oder r,g,b (je 0 bis 255).</extracomment>
        <translation>Kolor obu obszarów: #rrggbb lub r,g,b (każdy od 0 do 255).</translation>
    </message>
    <message>
        <source>kOptionLeftTemperature</source>
        <extracomment>Farbtemperatur der linken Fläche in Kelvin, 1000 bis 10000.</extracomment>
        <translation>Temperatura barwowa lewego obszaru w kelwinach, od 1000 do 10000.</translation>
    </message>
    <message>
        <source>kOptionRightTemperature</source>
        <extracomment>Farbtemperatur der rechten Fläche in Kelvin, 1000 bis 10000.</extracomment>
        <translation>Temperatura barwowa prawego obszaru w kelwinach, od 1000 do 10000.</translation>
    </message>
    <message>
        <source>kOptionTemperature</source>
        <extracomment>Farbtemperatur beider Flächen in Kelvin, 1000 bis 10000.</extracomment>
        <translation>Temperatura barwowa obu obszarów w kelwinach, od 1000 do 10000.</translation>
    </message>
    <message>
        <source>kOptionDivider</source>
        <extracomment>Position der Trennlinie, 0 (ganz links) bis 8000 (ganz rechts).</extracomment>
        <translation>Położenie linii podziału, od 0 (skrajnie z lewej) do 8000 (skrajnie z prawej).</translation>
    </message>
    <message>
        <source>kOptionHideControls</source>
        <extracomment>Startet mit ausgeblendeten Bedienelementen.</extracomment>
        <translation>Uruchamia z ukrytymi elementami sterującymi.</translation>
    </message>
    <message>
        <source>kOptionScreen</source>
        <extracomment>Bildschirm für das Fenster: sein Name oder seine Nummer im Menü „Bildschirm“, ab 1.</extracomment>
        <translation>Ekran dla okna: jego nazwa lub numer w menu „Ekran”, od 1.</translation>
    </message>
    <message>
        <source>kOptionValueColour</source>
        <extracomment>FARBE</extracomment>
        <translation>KOLOR</translation>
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
        <translation>NAZWA|N</translation>
    </message>
    <message>
        <source>kOptionInvalid</source>
        <extracomment>Ungültiger Wert %2 für --%1; erlaubt: %3 (%2 is the value, already quoted)</extracomment>
        <translation>Nieprawidłowa wartość %2 dla --%1; dozwolone: %3</translation>
    </message>
    <message>
        <source>kOptionAcceptsColour</source>
        <extracomment>#rrggbb oder r,g,b mit Werten von 0 bis 255</extracomment>
        <translation>#rrggbb lub r,g,b z wartościami od 0 do 255</translation>
    </message>
    <message>
        <source>kOptionAcceptsNumber</source>
        <extracomment>eine ganze Zahl von %1 bis %2</extracomment>
        <translation>liczba całkowita od %1 do %2</translation>
    </message>
    <message>
        <source>kOptionAcceptsScreen</source>
        <extracomment>ein Bildschirmname oder eine Nummer ab 1</extracomment>
        <translation>nazwa ekranu lub numer od 1</translation>
    </message>
    <message>
        <source>kOptionUnexpected</source>
        <extracomment>Unerwartetes Argument %1. (%1 is the argument, already quoted; kOptionHint follows)</extracomment>
        <translation>Nieoczekiwany argument %1.</translation>
    </message>
    <message>
        <source>kSzeneVideokonferenz</source>
        <extracomment>Videokonferenz (a built-in scene: a warm key light and a dimmer fill light)</extracomment>
        <translation>Wideorozmowa</translation>
    </message>
    <message>
        <source>kOptionScene</source>
        <extracomment>Wählt eine Szene aus dem Menü „Szenen“ oder nach ihrem Namen für Skripte (etwa daylight), vor den anderen Lichtoptionen. (daylight stays as it is: it is the same in every language)</extracomment>
        <translation>Wybiera scenę z menu „Sceny” albo po jej nazwie dla skryptów (np. daylight), przed pozostałymi opcjami światła.</translation>
    </message>
    <message>
        <source>kOptionValueScene</source>
        <extracomment>NAME</extracomment>
        <translation>NAZWA</translation>
    </message>
    <message>
        <source>kOptionAcceptsScene</source>
        <extracomment>der Name einer Szene im Menü „Szenen“ oder ein Name für Skripte: %1 (%1 is the list of names, each already quoted)</extracomment>
        <translation>nazwa sceny z menu „Sceny” lub nazwa dla skryptów: %1</translation>
    </message>
    <message>
        <source>kWindowKeepAwake</source>
        <extracomment>Bildschirm wach halten</extracomment>
        <translation>Nie wygaszaj ekranu</translation>
    </message>
    <message>
        <source>kWachHaltenGrund</source>
        <extracomment>Lumivar leuchtet</extracomment>
        <translation>Lumivar służy jako oświetlenie</translation>
    </message>
    <message>
        <source>kOptionBrighter</source>
        <extracomment>Beide Flächen eine Stufe heller, wie „Heller“ im Menü „Szenen“.</extracomment>
        <translation>Obie powierzchnie o stopień jaśniejsze, jak „Jaśniej” w menu „Sceny”.</translation>
    </message>
    <message>
        <source>kOptionDimmer</source>
        <extracomment>Beide Flächen eine Stufe dunkler, wie „Dunkler“ im Menü „Szenen“.</extracomment>
        <translation>Obie powierzchnie o stopień ciemniejsze, jak „Ciemniej” w menu „Sceny”.</translation>
    </message>
    <message>
        <source>kOptionWarmer</source>
        <extracomment>Beide Flächen 100 K wärmer, wie „Wärmer“ im Menü „Szenen“.</extracomment>
        <translation>Obie powierzchnie o 100 K cieplejsze, jak „Cieplej” w menu „Sceny”.</translation>
    </message>
    <message>
        <source>kOptionCooler</source>
        <extracomment>Beide Flächen 100 K kühler, wie „Kühler“ im Menü „Szenen“.</extracomment>
        <translation>Obie powierzchnie o 100 K chłodniejsze, jak „Chłodniej” w menu „Sceny”.</translation>
    </message>
    <message>
        <source>kOptionToggle</source>
        <extracomment>Blendet die Bedienelemente aus oder ein, wie die Leertaste.</extracomment>
        <translation>Ukrywa lub pokazuje elementy sterujące, jak klawisz spacji.</translation>
    </message>
    <message>
        <source>kOptionShow</source>
        <extracomment>Zeigt das Fenster und holt es nach vorn.</extracomment>
        <translation>Pokazuje okno i przenosi je na wierzch.</translation>
    </message>
    <message>
        <source>kOptionOff</source>
        <extracomment>Schaltet das Licht aus: Das Randlicht geht aus, das Fenster wird minimiert. Läuft Lumivar nicht, geschieht nichts.</extracomment>
        <translation>Wyłącza światło: światło krawędzi gaśnie, okno zostaje zminimalizowane. Nic nie robi, jeśli Lumivar nie działa.</translation>
    </message>
    <message>
        <source>kOptionQuit</source>
        <extracomment>Beendet das laufende Lumivar. Läuft keines, geschieht nichts.</extracomment>
        <translation>Zamyka działający Lumivar. Nic nie robi, jeśli żaden nie działa.</translation>
    </message>
    <message>
        <source>kWindowCameraOn</source>
        <extracomment>Mit der Kamera einschalten (menu item: the light comes on while another program uses a camera)</extracomment>
        <translation>Włączaj razem z kamerą</translation>
    </message>
    <message>
        <source>kWindowOffAfter</source>
        <extracomment>Ausschalten nach (submenu: the light goes off after the time chosen in it)</extracomment>
        <translation>Wyłącz po</translation>
    </message>
    <message>
        <source>kMinuten</source>
        <extracomment>%1 Minuten (an item of &quot;Ausschalten nach&quot;; %1 is 15, 30, 60 or 120)</extracomment>
        <translation>%1 minut</translation>
    </message>
    <message>
        <source>kNie</source>
        <extracomment>Nie (an item of &quot;Ausschalten nach&quot;: the light stays on)</extracomment>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>kWindowFullBrightness</source>
        <extracomment>Volle Bildschirmhelligkeit (menu item: the screen&apos;s backlight at its maximum while lit)</extracomment>
        <translation>Pełna jasność ekranu</translation>
    </message>
    <message>
        <source>kOptionOffAfter</source>
        <extracomment>Schaltet das Licht nach so vielen Minuten aus, von jetzt an gezählt (0.5 sind 30 Sekunden); 0 lässt es an.</extracomment>
        <translation>Wyłącza światło po tylu minutach, licząc od teraz (0.5 to 30 sekund); 0 pozostawia je włączone.</translation>
    </message>
    <message>
        <source>kOptionValueMinutes</source>
        <extracomment>MINUTEN</extracomment>
        <translation>MINUTY</translation>
    </message>
    <message>
        <source>kWindowEdgeLight</source>
        <extracomment>Randlicht (a band of light along the screen&apos;s edges; the Window menu&apos;s item that turns it on)</extracomment>
        <translation>Światło krawędzi</translation>
    </message>
    <message>
        <source>kEdgeLightSettings</source>
        <extracomment>Randlicht einstellen (the submenu with the edge light&apos;s width and edges)</extracomment>
        <translation>Ustawienia światła krawędzi</translation>
    </message>
    <message>
        <source>kEdgeLightWidth</source>
        <extracomment>Breite: %1 % (%1 is the edge light&apos;s width in percent of the screen&apos;s shorter side)</extracomment>
        <translation>Szerokość: %1 %</translation>
    </message>
    <message>
        <source>kEdgeLightWider</source>
        <extracomment>Breiter (menu item: the edge light one step wider)</extracomment>
        <translation>Szerzej</translation>
    </message>
    <message>
        <source>kEdgeLightNarrower</source>
        <extracomment>Schmaler (menu item: the edge light one step narrower)</extracomment>
        <translation>Węziej</translation>
    </message>
    <message>
        <source>kEdgeLightAllEdges</source>
        <extracomment>An allen vier Rändern (menu item: the band along all four edges of the screen)</extracomment>
        <translation>Przy wszystkich czterech krawędziach</translation>
    </message>
    <message>
        <source>kEdgeLightSides</source>
        <extracomment>Nur an den Seiten (menu item: the band along the left and right edges only)</extracomment>
        <translation>Tylko po bokach</translation>
    </message>
    <message>
        <source>kEdgeLightKeepClear</source>
        <extracomment>Fenster vom Randlicht fernhalten (menu item: maximised windows stay inside the band)</extracomment>
        <translation>Trzymaj okna poza światłem krawędzi</translation>
    </message>
    <message>
        <source>kEdgeLightWayland</source>
        <extracomment>Unter Wayland kann Lumivar kein Fenster über den anderen halten, daher gibt es hier kein Randlicht. Starten Sie Lumivar unter XWayland, um es zu nutzen: QT_QPA_PLATFORM=xcb lumivar</extracomment>
        <translation>W Waylandzie Lumivar nie może utrzymać okna nad innymi, dlatego nie ma tu światła krawędzi. Aby go użyć, uruchom Lumivar w XWayland: QT_QPA_PLATFORM=xcb lumivar</translation>
    </message>
    <message>
        <source>kOptionEdgeLight</source>
        <extracomment>Schaltet das Randlicht ein, einen Lichtrahmen um den Bildschirm des Fensters.</extracomment>
        <translation>Włącza światło krawędzi, ramkę światła wokół ekranu okna.</translation>
    </message>
    <message>
        <source>kOptionNoEdgeLight</source>
        <extracomment>Schaltet das Randlicht aus.</extracomment>
        <translation>Wyłącza światło krawędzi.</translation>
    </message>
    <message>
        <source>kOptionEdgeWidth</source>
        <extracomment>Breite des Randlichts in Prozent der kürzeren Bildschirmseite, 2 bis 25.</extracomment>
        <translation>Szerokość światła krawędzi w procentach krótszego boku ekranu, od 2 do 25.</translation>
    </message>
    <message>
        <source>kOptionEdgeSides</source>
        <extracomment>Ränder des Randlichts: all (alle vier) oder sides (nur links und rechts). (all and sides are the option&apos;s values; leave them as they are)</extracomment>
        <translation>Krawędzie światła: all (wszystkie cztery) lub sides (tylko lewa i prawa).</translation>
    </message>
    <message>
        <source>kOptionEdgeKeepClear</source>
        <extracomment>Hält maximierte Fenster aus dem Band des Randlichts heraus (X11).</extracomment>
        <translation>Trzyma zmaksymalizowane okna poza pasem światła krawędzi (X11).</translation>
    </message>
    <message>
        <source>kOptionNoEdgeKeepClear</source>
        <extracomment>Lässt maximierte Fenster wieder bis an den Bildschirmrand.</extracomment>
        <translation>Pozwala zmaksymalizowanym oknom znów sięgać do krawędzi ekranu.</translation>
    </message>
    <message>
        <source>kOptionValuePercent</source>
        <extracomment>PROZENT</extracomment>
        <translation>PROCENT</translation>
    </message>
    <message>
        <source>kAnführung</source>
        <extracomment>„%1“ (how a message quotes a name, a value or a command; %1 is the quoted text)</extracomment>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>kOptionUnknown</source>
        <extracomment>Unbekannte Option %1. (%1 is the option as given, already quoted)</extracomment>
        <translation>Nieznana opcja %1.</translation>
    </message>
    <message>
        <source>kOptionMissingValue</source>
        <extracomment>Nach %1 fehlt ein Wert. (%1 is the option, already quoted)</extracomment>
        <translation>Brak wartości po %1.</translation>
    </message>
    <message>
        <source>kOptionTakesNoValue</source>
        <extracomment>%1 nimmt keinen Wert. (%1 is the option, already quoted, given with &quot;=value&quot;)</extracomment>
        <translation>%1 nie przyjmuje wartości.</translation>
    </message>
    <message>
        <source>kOptionHint</source>
        <extracomment>%1 zeigt die Optionen. (the line after a mistyped command line; %1 is &apos;lumivar --help&apos;, already quoted)</extracomment>
        <translation>%1 wyświetla opcje.</translation>
    </message>
    <message>
        <source>kMeldungNichtÜbernommen</source>
        <extracomment>Lumivar läuft schon, hat die Optionen aber nicht übernommen (%1). (%1 is the reason)</extracomment>
        <translation>Lumivar już działa, ale nie przyjął opcji (%1).</translation>
    </message>
    <message>
        <source>kMeldungKeinBildschirm</source>
        <extracomment>Es gibt keinen Bildschirm %1; das Fenster kommt auf den Hauptbildschirm. (%1 is the name or number given, already quoted)</extracomment>
        <translation>Brak ekranu %1; okno trafia na ekran główny.</translation>
    </message>
    <message>
        <source>kMeldungKeineSzene</source>
        <extracomment>Es gibt keine Szene %1; das Licht bleibt, wie es ist. (%1 is the name, already quoted)</extracomment>
        <translation>Brak sceny %1; światło pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>kMeldungNichtWach</source>
        <extracomment>Der Bildschirm kann nicht wach gehalten werden (%1); Lumivar läuft ohne das weiter.</extracomment>
        <translation>Nie można utrzymać włączonego ekranu (%1); Lumivar działa dalej bez tego.</translation>
    </message>
    <message>
        <source>kMeldungKeineAnzeige</source>
        <extracomment>Kein Bildschirm lässt sich öffnen: %1 (%1 is one of the next four reasons)</extracomment>
        <translation>Nie można otworzyć ekranu: %1</translation>
    </message>
    <message>
        <source>kGrundKeineAnzeigeGesetzt</source>
        <extracomment>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</extracomment>
        <translation>nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>kGrundKeineAnzeigeAntwortet</source>
        <extracomment>keine Anzeige antwortet (%1, %2) (each %n is &quot;DISPLAY=:0&quot; or the next text)</extracomment>
        <translation>żaden ekran nie odpowiada (%1, %2)</translation>
    </message>
    <message>
        <source>kGrundNichtGesetzt</source>
        <extracomment>%1 ist nicht gesetzt (%1 is DISPLAY or WAYLAND_DISPLAY)</extracomment>
        <translation>nie ustawiono %1</translation>
    </message>
    <message>
        <source>kGrundMitPlattform</source>
        <extracomment>mit QT_QPA_PLATFORM=%1 (follows the reason; %1 is the platform asked for)</extracomment>
        <translation>przy QT_QPA_PLATFORM=%1</translation>
    </message>
    <message>
        <source>kMeldungEinstellungenUnlesbar</source>
        <extracomment>Die Einstellungen %1 lassen sich nicht lesen (%2); es gelten die Voreinstellungen, und nichts wird gespeichert, damit die Datei bleibt, wie sie ist. (%1 is the file)</extracomment>
        <translation>Nie można odczytać ustawień %1 (%2); obowiązują wartości domyślne i nic nie jest zapisywane, aby plik pozostał bez zmian.</translation>
    </message>
    <message>
        <source>kMeldungEinstellungsordner</source>
        <extracomment>Der Ordner %1 für die Einstellungen lässt sich nicht anlegen; sie sind nicht gespeichert.</extracomment>
        <translation>Nie można utworzyć folderu ustawień %1; ustawienia nie zostały zapisane.</translation>
    </message>
    <message>
        <source>kMeldungEinstellungenNichtGespeichert</source>
        <extracomment>Die Einstellungen %1 lassen sich nicht speichern (%2); die bisherige Datei bleibt.</extracomment>
        <translation>Nie można zapisać ustawień %1 (%2); poprzedni plik pozostaje.</translation>
    </message>
    <message>
        <source>kMeldungSzenenUnlesbar</source>
        <extracomment>Die Szenen %1 lassen sich nicht lesen (%2); die Datei bleibt, wie sie ist.</extracomment>
        <translation>Nie można odczytać scen %1 (%2); plik pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>kMeldungSzeneÜbersprungen</source>
        <extracomment>%1: %2; übersprungen (%1 is the scenes file, %2 the line and its fault, in English)</extracomment>
        <translation>%1: %2; pominięto</translation>
    </message>
    <message>
        <source>kMeldungSzenenNichtGespeichert</source>
        <extracomment>Die Szenen %1 lassen sich nicht speichern (%2).</extracomment>
        <translation>Nie można zapisać scen %1 (%2).</translation>
    </message>
    <message>
        <source>kWachHaltenNichtMöglich</source>
        <extracomment>Dieser Desktop hält den Bildschirm für Lumivar nicht wach.</extracomment>
        <translation>To środowisko nie utrzymuje włączonego ekranu dla Lumivar.</translation>
    </message>
    <message>
        <source>kMeldungWeitereÜbersprungen</source>
        <extracomment>%1: %2 weitere beschädigte Zeilen übersprungen (%1 is the scenes file, %2 a number)</extracomment>
        <translation>%1: pominięto %2 kolejnych uszkodzonych wierszy</translation>
    </message>
    <message>
        <source>kMeldungSzenenÜberGrenze</source>
        <extracomment>%1: %2 Szenen nach den ersten %3 übersprungen (%1 is the scenes file, %3 is 100)</extracomment>
        <translation>%1: pominięto %2 scen po pierwszych %3</translation>
    </message>
    <message>
        <source>kMeldungAndereEinstellungen</source>
        <extracomment>Lumivar läuft in dieser Sitzung schon mit den Einstellungen %1; beenden Sie es, um Lumivar mit %2 zu starten. (%1 and %2 are preferences files, already quoted)</extracomment>
        <translation>Lumivar działa już w tej sesji z ustawieniami %1; zakończ go, aby uruchomić Lumivar z %2.</translation>
    </message>
    <message>
        <source>kMeldungGleichNochmal</source>
        <extracomment>Lumivar startet gerade oder wird beendet; versuchen Sie es gleich noch einmal.</extracomment>
        <translation>Lumivar uruchamia się lub kończy działanie; spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>kMeldungOhneKanal</source>
        <extracomment>Spätere Starts erreichen dieses Lumivar nicht (%1); es läuft für sich allein. (%1 is the reason, in English)</extracomment>
        <translation>Późniejsze uruchomienia nie mogą dotrzeć do tego Lumivara (%1); działa on samodzielnie.</translation>
    </message>
    <message>
        <source>kOptionAcceptsEdges</source>
        <extracomment>all oder sides (all and sides are the option&apos;s values; leave them as they are)</extracomment>
        <translation>Światło krawędzi</translation>
    </message>
    <message>
        <source>kLichtAn</source>
        <extracomment>Licht an (the tray icon&apos;s menu item: shows the light)</extracomment>
        <translation>Włącz światło</translation>
    </message>
    <message>
        <source>kOptionAcceptsMinutes</source>
        <extracomment>eine Zahl von %1 bis %2, auch mit Dezimalpunkt</extracomment>
        <translation>liczba od %1 do %2, także z kropką dziesiętną</translation>
    </message>
    <message>
        <source>kMeldungKameras</source>
        <extracomment>Die Kameras lassen sich nicht beobachten (%1); das Licht folgt ihnen nicht. (%1 is the reason)</extracomment>
        <translation>Nie można obserwować kamer (%1); światło za nimi nie podąża.</translation>
    </message>
    <message>
        <source>kMeldungHelligkeit</source>
        <extracomment>Die Helligkeit des Bildschirms %1 lässt sich nicht einstellen (%2); sie bleibt, wie sie ist. (%1 is the screen&apos;s name, already quoted; %2 the reason)</extracomment>
        <translation>Nie można ustawić jasności ekranu %1 (%2); pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>kMeldungHelligkeitNichtZurück</source>
        <extracomment>Die Helligkeit von %1 ist nicht wieder auf %2 (%3); der nächste Start versucht es noch einmal. (%1 is a backlight&apos;s name, already quoted, or DDC/CI for a monitor; %2 the level)</extracomment>
        <translation>Jasność %1 nie wróciła do %2 (%3); następne uruchomienie spróbuje ponownie.</translation>
    </message>
    <message>
        <source>kMeldungHelligkeitNichtGemerkt</source>
        <extracomment>Die Helligkeit von vorher lässt sich nicht in %1 festhalten (%2); nach einem Absturz bleibt der Bildschirm hell. (%1 is the file, already quoted)</extracomment>
        <translation>Nie można zachować poprzedniej jasności w %1 (%2); po awarii ekran pozostanie jasny.</translation>
    </message>
    <message>
        <source>kMeldungHelligkeitUnlesbar</source>
        <extracomment>Die Helligkeit von vorher in %1 lässt sich nicht lesen (%2); die Datei bleibt, wie sie ist. (%1 is the file, already quoted)</extracomment>
        <translation>Nie można odczytać poprzedniej jasności z %1 (%2); plik pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>kWindowTrayIcon</source>
        <extracomment>Im Infobereich anzeigen (Window menu item: Lumivar shows an icon in the desktop&apos;s system tray)</extracomment>
        <translation>Pokaż w obszarze powiadomień</translation>
    </message>
    <message>
        <source>kLichtAus</source>
        <extracomment>Licht aus (the tray icon&apos;s menu item: the edge light off, the window minimised)</extracomment>
        <translation>Wyłącz światło</translation>
    </message>
    <message>
        <source>kMessung</source>
        <extracomment>%1 K, Duv %2, %3 % (an area&apos;s measured light, for its tooltip: %1 is the correlated colour temperature in kelvin, %2 the signed distance from the white of that temperature, +0,004 towards green, -0,004 towards magenta, %3 the brightness in percent of the screen&apos;s white)</extracomment>
        <translation>%1 K, Duv %2, %3 %</translation>
    </message>
    <message>
        <source>kKeinWeiß</source>
        <extracomment>kein Weiß (an area&apos;s measured light when it is black or too coloured to be a white)</extracomment>
        <translation>to nie biel</translation>
    </message>
    <message>
        <source>kSzenenEchtesWeiß</source>
        <extracomment>Echtes Weiß bei dieser Temperatur (menu item: each area&apos;s red, green and blue set so that its light is the white of its temperature)</extracomment>
        <translation>Prawdziwa biel w tej temperaturze</translation>
    </message>
    <message>
        <source>kOptionTrueWhite</source>
        <extracomment>Stellt Rot, Grün und Blau jeder Fläche so ein, dass ihr Licht das Weiß ihrer Farbtemperatur ist, so hell es geht.</extracomment>
        <translation>Ustawia czerwony, zielony i niebieski każdej strony tak, by jej światło było bielą jej temperatury barwowej, tak jasną, jak się da.</translation>
    </message>
    <message>
        <source>kOptionStatus</source>
        <extracomment>Gibt das Licht beider Flächen (Farbtemperatur, Duv, Helligkeit), ob es an ist, das Randlicht und die Szene aus: vom laufenden Lumivar oder, läuft keines, wie es gespeichert ist.</extracomment>
        <translation>Wypisuje światło obu stron (temperatura barwowa, Duv, jasność), czy jest włączone, światło krawędzi i scenę: z działającego Lumivara lub, gdy żaden nie działa, tak jak jest zapisane.</translation>
    </message>
    <message>
        <source>kStatusLinks</source>
        <extracomment>Links: %1 (a line of --status; %1 is the left area&apos;s measured light)</extracomment>
        <translation>Lewa strona: %1</translation>
    </message>
    <message>
        <source>kStatusRechts</source>
        <extracomment>Rechts: %1 (a line of --status; %1 is the right area&apos;s measured light)</extracomment>
        <translation>Prawa strona: %1</translation>
    </message>
    <message>
        <source>kStatusLicht</source>
        <extracomment>Licht: %1 (a line of --status; %1 is kStatusAn or kStatusAus)</extracomment>
        <translation>Światło: %1</translation>
    </message>
    <message>
        <source>kStatusRandlicht</source>
        <extracomment>Randlicht: %1 (a line of --status; %1 is kStatusAn or kStatusAus)</extracomment>
        <translation>Światło krawędzi: %1</translation>
    </message>
    <message>
        <source>kStatusSzene</source>
        <extracomment>Szene: %1 (a line of --status; %1 is the scene&apos;s name as the Szenen menu shows it, or kStatusKeineSzene)</extracomment>
        <translation>Scena: %1</translation>
    </message>
    <message>
        <source>kStatusAn</source>
        <extracomment>an (in a line of --status: the light or the edge light is on)</extracomment>
        <translation>włączone</translation>
    </message>
    <message>
        <source>kStatusAus</source>
        <extracomment>aus (in a line of --status: the light or the edge light is off)</extracomment>
        <translation>wyłączone</translation>
    </message>
    <message>
        <source>kStatusKeineSzene</source>
        <extracomment>keine (in the Szene line of --status: the light is no scene, or changed since one was chosen)</extracomment>
        <translation>brak</translation>
    </message>
    <message>
        <source>kEdgeLightWindowScreen</source>
        <extracomment>Bildschirm des Fensters (item of &quot;Randlicht einstellen&quot;: the band is on the main window&apos;s screen)</extracomment>
        <translation>Ekran okna</translation>
    </message>
    <message>
        <source>kEdgeLightAllScreens</source>
        <extracomment>Alle Bildschirme (item of &quot;Randlicht einstellen&quot;: a band on every connected screen)</extracomment>
        <translation>Wszystkie ekrany</translation>
    </message>
    <message>
        <source>kMeldungKeinRandlichtBildschirm</source>
        <extracomment>Es gibt keinen Bildschirm %1 für das Randlicht; es gibt: %2. (%1 is the name or number given, already quoted; %2 lists the connected screens&apos; names, each with its number)</extracomment>
        <translation>Nie ma ekranu %1 dla światła krawędzi; są: %2.</translation>
    </message>
    <message>
        <source>kOptionEdgeScreens</source>
        <extracomment>Bildschirme mit Randlicht: window (der des Fensters), all (alle) oder Namen oder Nummern wie im Menü „Bildschirm“, durch Kommas getrennt. (window and all stay as they are)</extracomment>
        <translation>Ekrany ze światłem krawędzi: window (ekran okna), all (wszystkie) lub nazwy albo numery jak w menu „Ekran”, oddzielone przecinkami.</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>kNoUpdateMessage</source>
        <extracomment>Es ist keine neuere Version verfügbar.</extracomment>
        <translation>Nie ma nowszej wersji.</translation>
    </message>
    <message>
        <source>kUpdateButtonCaption</source>
        <extracomment>Aktualisieren</extracomment>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>kUpdateMessage1</source>
        <extracomment>Es ist eine neuere Version (</extracomment>
        <translation>Dostępna jest nowsza wersja (</translation>
    </message>
    <message>
        <source>kUpdateMessage2</source>
        <extracomment>) verfügbar; Ihre aktuelle Version ist</extracomment>
        <translation>); obecnie używana wersja to </translation>
    </message>
    <message>
        <source>kFehlgeschlagen</source>
        <extracomment>Die Suche nach Updates ist fehlgeschlagen.</extracomment>
        <translation>Wyszukiwanie aktualizacji nie powiodło się.</translation>
    </message>
    <message>
        <source>kGrundZeitlimit</source>
        <extracomment>Der Server hat nicht rechtzeitig geantwortet.</extracomment>
        <translation>Serwer nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>kGrundKeineVerbindung</source>
        <extracomment>Keine Verbindung zum Server.</extracomment>
        <translation>Brak połączenia z serwerem.</translation>
    </message>
    <message>
        <source>kGrundZertifikat</source>
        <extracomment>Dem Zertifikat des Servers wird nicht vertraut.</extracomment>
        <translation>Certyfikat serwera nie jest zaufany.</translation>
    </message>
    <message>
        <source>kGrundAntwort</source>
        <extracomment>Die Antwort des Servers war unvollständig oder zu groß.</extracomment>
        <translation>Odpowiedź serwera była niekompletna lub zbyt duża.</translation>
    </message>
    <message>
        <source>kGrundStatus</source>
        <extracomment>Der Server antwortete mit dem Status %1.</extracomment>
        <translation>Serwer odpowiedział kodem stanu %1.</translation>
    </message>
    <message>
        <source>kGrundWeiterleitung</source>
        <extracomment>Der Server leitete die Anfrage weiter, wohin Lumivar nicht folgt (nur https-Adressen, höchstens fünf Weiterleitungen).</extracomment>
        <translation>Serwer przekierował żądanie tam, dokąd Lumivar nie podąża (tylko adresy https, najwyżej pięć przekierowań).</translation>
    </message>
    <message>
        <source>kGrundModul</source>
        <extracomment>Ein Teil von Lumivar fehlt oder ist beschädigt. Installieren Sie Lumivar neu.</extracomment>
        <translation>Brakuje części programu Lumivar lub jest ona uszkodzona. Zainstaluj Lumivar ponownie.</translation>
    </message>
</context>
</TS>
