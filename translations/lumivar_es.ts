<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>App</name>
    <message>
        <source>kFileMenu</source>
        <extracomment>Datei</extracomment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>kFileQuit</source>
        <extracomment>Beenden</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>kWindowMenu</source>
        <extracomment>Fenster</extracomment>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>kWindowMinimize</source>
        <extracomment>Minimize</extracomment>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>kWindowZoom</source>
        <extracomment>Zoom</extracomment>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>kWindowBringAllToFront</source>
        <extracomment>Bring all to front</extracomment>
        <translation>Traer todo al frente</translation>
    </message>
    <message>
        <source>kHelpMenu</source>
        <extracomment>Hilfe</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>kHelpUpdate</source>
        <extracomment>Nach Updates suchen</extracomment>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>kLabelLinks</source>
        <extracomment>Links</extracomment>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>kLabelRechts</source>
        <extracomment>Rechts</extracomment>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>kLabelRot</source>
        <extracomment>Rot</extracomment>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>kLabelGrün</source>
        <extracomment>Grün</extracomment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>kLabelBlau</source>
        <extracomment>Blau</extracomment>
        <translation>Azul</translation>
    </message>
    <message>
        <source>kLabelFarbtemperatur</source>
        <extracomment>Farbtemperatur</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>kLabelAusblenden</source>
        <extracomment>Drücken Sie die Leertaste, um die Bedienelemente ein- oder auszublenden</extracomment>
        <translation>Pulse la barra espaciadora para mostrar u ocultar los controles</translation>
    </message>
    <message>
        <source>kTooltipSpacer</source>
        <extracomment>Mit dem Regler verschieben Sie die Trennlinie zwischen den beiden Flächen.</extracomment>
        <translation>Con este control se mueve la línea divisoria entre las dos zonas.</translation>
    </message>
    <message>
        <source>kTooltipWeißfeld</source>
        <extracomment>Weiß</extracomment>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>kTooltipSpektrum</source>
        <extracomment>Farbe auswählen</extracomment>
        <translation>Elegir un color</translation>
    </message>
    <message>
        <source>kLichtBeschreibung</source>
        <extracomment>Zwei Lichtflächen nebeneinander. Ein Klick blendet die Bedienelemente ein oder aus.</extracomment>
        <translation>Dos zonas de luz una junto a otra. Un clic muestra u oculta los controles.</translation>
    </message>
    <message>
        <source>kAppAbout</source>
        <extracomment>Über Lumivar</extracomment>
        <translation>Acerca de Lumivar</translation>
    </message>
    <message>
        <source>kAboutTitle</source>
        <extracomment>Über Lumivar</extracomment>
        <translation>Acerca de Lumivar</translation>
    </message>
    <message>
        <source>kAboutDescription</source>
        <extracomment>Monitore als regelbare Lichtquelle nutzen</extracomment>
        <translation>Usar el monitor como fuente de luz regulable</translation>
    </message>
    <message>
        <source>kAboutVersion</source>
        <extracomment>Version %1 (%1 is the version number, &quot;1.1.0b&quot;)</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>kFileQuitShortcut</source>
        <extracomment>Cmd+Q (macOS), Strg+Q (Windows), Ctrl+Q (Linux); an empty translation leaves Quit without one</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>kNameRot</source>
        <extracomment>Rot (the red slider, spoken; its caption may be a letter)</extracomment>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>kNameGrün</source>
        <extracomment>Grün (the green slider, spoken; its caption may be a letter)</extracomment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>kNameBlau</source>
        <extracomment>Blau (the blue slider, spoken; its caption may be a letter)</extracomment>
        <translation>Azul</translation>
    </message>
    <message>
        <source>kNameFarbtemperatur</source>
        <extracomment>Farbtemperatur (the temperature slider, spoken; its caption may be short)</extracomment>
        <translation>Temperatura de color</translation>
    </message>
    <message>
        <source>kNameTrennlinie</source>
        <extracomment>Trennlinie (the divider slider, spoken)</extracomment>
        <translation>Línea divisoria</translation>
    </message>
    <message>
        <source>kNameFarbspektrum</source>
        <extracomment>Farbspektrum (the hue strip, spoken; its value is the hue in degrees)</extracomment>
        <translation>Espectro de color</translation>
    </message>
    <message>
        <source>kWeißfeldBeschreibung</source>
        <extracomment>Stellt Rot, Grün und Blau auf 255. (what pressing a white square does, spoken)</extracomment>
        <translation>Pone el rojo, el verde y el azul en 255.</translation>
    </message>
    <message>
        <source>kSzenenMenu</source>
        <extracomment>Szenen</extracomment>
        <translation>Escenas</translation>
    </message>
    <message>
        <source>kSzeneSpeichern</source>
        <extracomment>Aktuelles Licht speichern…</extracomment>
        <translation>Guardar la luz actual…</translation>
    </message>
    <message>
        <source>kSzeneLöschen</source>
        <extracomment>Szene löschen</extracomment>
        <translation>Eliminar escena</translation>
    </message>
    <message>
        <source>kHeller</source>
        <extracomment>Heller (menu item: both light areas one step brighter)</extracomment>
        <translation>Más claro</translation>
    </message>
    <message>
        <source>kDunkler</source>
        <extracomment>Dunkler (menu item: both light areas one step dimmer)</extracomment>
        <translation>Más oscuro</translation>
    </message>
    <message>
        <source>kWärmer</source>
        <extracomment>Wärmer (menu item: both light areas 100 K warmer)</extracomment>
        <translation>Más cálido</translation>
    </message>
    <message>
        <source>kKühler</source>
        <extracomment>Kühler (menu item: both light areas 100 K cooler)</extracomment>
        <translation>Más frío</translation>
    </message>
    <message>
        <source>kSzeneNameFrage</source>
        <extracomment>Name der Szene:</extracomment>
        <translation>Nombre de la escena:</translation>
    </message>
    <message>
        <source>kSzeneErsetzenFrage</source>
        <extracomment>Es gibt schon eine Szene „%1“. Soll sie ersetzt werden?</extracomment>
        <translation>Ya existe una escena «%1». ¿Quiere reemplazarla?</translation>
    </message>
    <message>
        <source>kSzeneErsetzen</source>
        <extracomment>Ersetzen</extracomment>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>kSzeneLöschenFrage</source>
        <extracomment>Die Szene „%1“ löschen?</extracomment>
        <translation>¿Eliminar la escena «%1»?</translation>
    </message>
    <message>
        <source>kSzeneLöschenKnopf</source>
        <extracomment>Löschen</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>kSzeneEingebaut</source>
        <extracomment>„%1“ ist eine mitgelieferte Szene. Bitte wählen Sie einen anderen Namen.</extracomment>
        <translation>«%1» es una escena incluida. Elija otro nombre.</translation>
    </message>
    <message>
        <source>kSzenenVoll</source>
        <extracomment>Es können höchstens %1 eigene Szenen gespeichert werden. Löschen Sie zuerst eine andere. (%1 is 100)</extracomment>
        <translation>Se pueden guardar como máximo %1 escenas propias. Elimine primero alguna.</translation>
    </message>
    <message>
        <source>kSzenenNichtGespeichert</source>
        <extracomment>Die Szenen konnten nicht gespeichert werden (%1). (%1 is the reason, in English)</extracomment>
        <translation>No se pudieron guardar las escenas (%1).</translation>
    </message>
    <message>
        <source>kSzeneKerzenlicht</source>
        <extracomment>Kerzenlicht (a built-in scene: white light of 1900 K)</extracomment>
        <translation>Luz de vela</translation>
    </message>
    <message>
        <source>kSzeneGlühlampe</source>
        <extracomment>Glühlampe (a built-in scene: white light of 2700 K)</extracomment>
        <translation>Bombilla incandescente</translation>
    </message>
    <message>
        <source>kSzeneHalogen</source>
        <extracomment>Halogen (a built-in scene: white light of 3200 K, as from a halogen lamp)</extracomment>
        <translation>Halógena</translation>
    </message>
    <message>
        <source>kSzeneNeutral</source>
        <extracomment>Neutral (a built-in scene: white light of 4000 K)</extracomment>
        <translation>Neutra</translation>
    </message>
    <message>
        <source>kSzeneTageslicht</source>
        <extracomment>Tageslicht (a built-in scene: white light of 5600 K)</extracomment>
        <translation>Luz de día</translation>
    </message>
    <message>
        <source>kSzeneBedeckterHimmel</source>
        <extracomment>Bedeckter Himmel (a built-in scene: white light of 6500 K)</extracomment>
        <translation>Cielo nublado</translation>
    </message>
    <message>
        <source>kWindowScreen</source>
        <extracomment>Bildschirm</extracomment>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>kCommandLineDescription</source>
        <extracomment>Macht den Bildschirm zu einer einstellbaren Lichtquelle. Die Optionen stellen das Licht für diesen Start ein, wie es die Regler tun; beim Beenden wird es gespeichert. Läuft Lumivar schon, übernimmt das laufende Fenster die Optionen.</extracomment>
        <translation>Convierte la pantalla en una fuente de luz regulable. Las opciones ajustan la luz para este inicio igual que los controles; se guarda al salir. Si Lumivar ya está abierto, su ventana adopta las opciones.</translation>
    </message>
    <message>
        <source>kOptionHelp</source>
        <extracomment>Zeigt diese Hilfe an.</extracomment>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>kOptionVersion</source>
        <extracomment>Zeigt die Version an.</extracomment>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>kOptionLeft</source>
        <extracomment>Farbe der linken Fläche: #rrggbb oder r,g,b (je 0 bis 255).</extracomment>
        <translation>Color de la zona izquierda: #rrggbb o r,g,b (cada uno de 0 a 255).</translation>
    </message>
    <message>
        <source>kOptionRight</source>
        <extracomment>Farbe der rechten Fläche: #rrggbb oder r,g,b (je 0 bis 255).</extracomment>
        <translation>Color de la zona derecha: #rrggbb o r,g,b (cada uno de 0 a 255).</translation>
    </message>
    <message>
        <source>kOptionColour</source>
        <extracomment>Farbe beider Flächen: #rrggbb oder r,g,b (je 0 bis 255).</extracomment>
        <translation>Color de las dos zonas: #rrggbb o r,g,b (cada uno de 0 a 255).</translation>
    </message>
    <message>
        <source>kOptionLeftTemperature</source>
        <extracomment>Farbtemperatur der linken Fläche in Kelvin, 1000 bis 10000.</extracomment>
        <translation>Temperatura de color de la zona izquierda en kelvin, de 1000 a 10000.</translation>
    </message>
    <message>
        <source>kOptionRightTemperature</source>
        <extracomment>Farbtemperatur der rechten Fläche in Kelvin, 1000 bis 10000.</extracomment>
        <translation>Temperatura de color de la zona derecha en kelvin, de 1000 a 10000.</translation>
    </message>
    <message>
        <source>kOptionTemperature</source>
        <extracomment>Farbtemperatur beider Flächen in Kelvin, 1000 bis 10000.</extracomment>
        <translation>Temperatura de color de las dos zonas en kelvin, de 1000 a 10000.</translation>
    </message>
    <message>
        <source>kOptionDivider</source>
        <extracomment>Position der Trennlinie, 0 (ganz links) bis 8000 (ganz rechts).</extracomment>
        <translation>Posición de la línea divisoria, de 0 (a la izquierda del todo) a 8000 (a la derecha del todo).</translation>
    </message>
    <message>
        <source>kOptionHideControls</source>
        <extracomment>Startet mit ausgeblendeten Bedienelementen.</extracomment>
        <translation>Se inicia con los controles ocultos.</translation>
    </message>
    <message>
        <source>kOptionScreen</source>
        <extracomment>Bildschirm für das Fenster: sein Name oder seine Nummer im Menü „Bildschirm“, ab 1.</extracomment>
        <translation>Pantalla de la ventana: su nombre o su número en el menú «Pantalla», desde 1.</translation>
    </message>
    <message>
        <source>kOptionValueColour</source>
        <extracomment>FARBE</extracomment>
        <translation>COLOR</translation>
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
        <translation>NOMBRE|N</translation>
    </message>
    <message>
        <source>kOptionInvalid</source>
        <extracomment>Ungültiger Wert %2 für --%1; erlaubt: %3 (%2 is the value, already quoted)</extracomment>
        <translation>Valor %2 no válido para --%1; se admite: %3</translation>
    </message>
    <message>
        <source>kOptionAcceptsColour</source>
        <extracomment>#rrggbb oder r,g,b mit Werten von 0 bis 255</extracomment>
        <translation>#rrggbb o r,g,b con valores de 0 a 255</translation>
    </message>
    <message>
        <source>kOptionAcceptsNumber</source>
        <extracomment>eine ganze Zahl von %1 bis %2</extracomment>
        <translation>un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>kOptionAcceptsScreen</source>
        <extracomment>ein Bildschirmname oder eine Nummer ab 1</extracomment>
        <translation>un nombre de pantalla o un número desde 1</translation>
    </message>
    <message>
        <source>kOptionUnexpected</source>
        <extracomment>Unerwartetes Argument %1. (%1 is the argument, already quoted; kOptionHint follows)</extracomment>
        <translation>Argumento inesperado %1.</translation>
    </message>
    <message>
        <source>kSzeneVideokonferenz</source>
        <extracomment>Videokonferenz (a built-in scene: a warm key light and a dimmer fill light)</extracomment>
        <translation>Videollamada</translation>
    </message>
    <message>
        <source>kOptionScene</source>
        <extracomment>Wählt eine Szene aus dem Menü „Szenen“ oder nach ihrem Namen für Skripte (etwa daylight), vor den anderen Lichtoptionen. (daylight stays as it is: it is the same in every language)</extracomment>
        <translation>Elige una escena del menú «Escenas», o por su nombre para scripts (por ejemplo daylight), antes de las demás opciones de luz.</translation>
    </message>
    <message>
        <source>kOptionValueScene</source>
        <extracomment>NAME</extracomment>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>kOptionAcceptsScene</source>
        <extracomment>der Name einer Szene im Menü „Szenen“ oder ein Name für Skripte: %1 (%1 is the list of names, each already quoted)</extracomment>
        <translation>el nombre de una escena del menú «Escenas» o un nombre para scripts: %1</translation>
    </message>
    <message>
        <source>kWindowKeepAwake</source>
        <extracomment>Bildschirm wach halten</extracomment>
        <translation>Mantener la pantalla encendida</translation>
    </message>
    <message>
        <source>kWachHaltenGrund</source>
        <extracomment>Lumivar leuchtet</extracomment>
        <translation>Lumivar se está usando como luz</translation>
    </message>
    <message>
        <source>kOptionBrighter</source>
        <extracomment>Beide Flächen eine Stufe heller, wie „Heller“ im Menü „Szenen“.</extracomment>
        <translation>Ambas zonas un paso más claras, como «Más claro» del menú «Escenas».</translation>
    </message>
    <message>
        <source>kOptionDimmer</source>
        <extracomment>Beide Flächen eine Stufe dunkler, wie „Dunkler“ im Menü „Szenen“.</extracomment>
        <translation>Ambas zonas un paso más oscuras, como «Más oscuro» del menú «Escenas».</translation>
    </message>
    <message>
        <source>kOptionWarmer</source>
        <extracomment>Beide Flächen 100 K wärmer, wie „Wärmer“ im Menü „Szenen“.</extracomment>
        <translation>Ambas zonas 100 K más cálidas, como «Más cálido» del menú «Escenas».</translation>
    </message>
    <message>
        <source>kOptionCooler</source>
        <extracomment>Beide Flächen 100 K kühler, wie „Kühler“ im Menü „Szenen“.</extracomment>
        <translation>Ambas zonas 100 K más frías, como «Más frío» del menú «Escenas».</translation>
    </message>
    <message>
        <source>kOptionToggle</source>
        <extracomment>Blendet die Bedienelemente aus oder ein, wie die Leertaste.</extracomment>
        <translation>Oculta o muestra los controles, como la barra espaciadora.</translation>
    </message>
    <message>
        <source>kOptionShow</source>
        <extracomment>Zeigt das Fenster und holt es nach vorn.</extracomment>
        <translation>Muestra la ventana y la trae al frente.</translation>
    </message>
    <message>
        <source>kOptionOff</source>
        <extracomment>Schaltet das Licht aus: Das Randlicht geht aus, das Fenster wird minimiert. Läuft Lumivar nicht, geschieht nichts.</extracomment>
        <translation>Apaga la luz: la luz de borde se apaga y la ventana se minimiza. No hace nada si Lumivar no está abierto.</translation>
    </message>
    <message>
        <source>kOptionQuit</source>
        <extracomment>Beendet das laufende Lumivar. Läuft keines, geschieht nichts.</extracomment>
        <translation>Cierra el Lumivar abierto. No hace nada si no hay ninguno abierto.</translation>
    </message>
    <message>
        <source>kWindowCameraOn</source>
        <extracomment>Mit der Kamera einschalten (menu item: the light comes on while another program uses a camera)</extracomment>
        <translation>Encender con la cámara</translation>
    </message>
    <message>
        <source>kWindowOffAfter</source>
        <extracomment>Ausschalten nach (submenu: the light goes off after the time chosen in it)</extracomment>
        <translation>Apagar después de</translation>
    </message>
    <message>
        <source>kMinuten</source>
        <extracomment>%1 Minuten (an item of &quot;Ausschalten nach&quot;; %1 is 15, 30, 60 or 120)</extracomment>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>kNie</source>
        <extracomment>Nie (an item of &quot;Ausschalten nach&quot;: the light stays on)</extracomment>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>kWindowFullBrightness</source>
        <extracomment>Volle Bildschirmhelligkeit (menu item: the screen&apos;s backlight at its maximum while lit)</extracomment>
        <translation>Brillo máximo de la pantalla</translation>
    </message>
    <message>
        <source>kOptionOffAfter</source>
        <extracomment>Schaltet das Licht nach so vielen Minuten aus, von jetzt an gezählt (0.5 sind 30 Sekunden); 0 lässt es an.</extracomment>
        <translation>Apaga la luz tras esta cantidad de minutos, contados desde ahora (0.5 son 30 segundos); 0 la deja encendida.</translation>
    </message>
    <message>
        <source>kOptionValueMinutes</source>
        <extracomment>MINUTEN</extracomment>
        <translation>MINUTOS</translation>
    </message>
    <message>
        <source>kWindowEdgeLight</source>
        <extracomment>Randlicht (a band of light along the screen&apos;s edges; the Window menu&apos;s item that turns it on)</extracomment>
        <translation>Luz de borde</translation>
    </message>
    <message>
        <source>kEdgeLightSettings</source>
        <extracomment>Randlicht einstellen (the submenu with the edge light&apos;s width and edges)</extracomment>
        <translation>Ajustar la luz de borde</translation>
    </message>
    <message>
        <source>kEdgeLightWidth</source>
        <extracomment>Breite: %1 % (%1 is the edge light&apos;s width in percent of the screen&apos;s shorter side)</extracomment>
        <translation>Anchura: %1 %</translation>
    </message>
    <message>
        <source>kEdgeLightWider</source>
        <extracomment>Breiter (menu item: the edge light one step wider)</extracomment>
        <translation>Más ancha</translation>
    </message>
    <message>
        <source>kEdgeLightNarrower</source>
        <extracomment>Schmaler (menu item: the edge light one step narrower)</extracomment>
        <translation>Más estrecha</translation>
    </message>
    <message>
        <source>kEdgeLightAllEdges</source>
        <extracomment>An allen vier Rändern (menu item: the band along all four edges of the screen)</extracomment>
        <translation>En los cuatro bordes</translation>
    </message>
    <message>
        <source>kEdgeLightSides</source>
        <extracomment>Nur an den Seiten (menu item: the band along the left and right edges only)</extracomment>
        <translation>Solo en los lados</translation>
    </message>
    <message>
        <source>kEdgeLightKeepClear</source>
        <extracomment>Fenster vom Randlicht fernhalten (menu item: maximised windows stay inside the band)</extracomment>
        <translation>Mantener las ventanas fuera de la luz de borde</translation>
    </message>
    <message>
        <source>kEdgeLightWayland</source>
        <extracomment>Unter Wayland kann Lumivar kein Fenster über den anderen halten, daher gibt es hier kein Randlicht. Starten Sie Lumivar unter XWayland, um es zu nutzen: QT_QPA_PLATFORM=xcb lumivar</extracomment>
        <translation>En Wayland, Lumivar no puede mantener una ventana por encima de las demás, así que aquí no hay luz de borde. Inicie Lumivar en XWayland para usarla: QT_QPA_PLATFORM=xcb lumivar</translation>
    </message>
    <message>
        <source>kOptionEdgeLight</source>
        <extracomment>Schaltet das Randlicht ein, einen Lichtrahmen um den Bildschirm des Fensters.</extracomment>
        <translation>Enciende la luz de borde, un marco de luz alrededor de la pantalla de la ventana.</translation>
    </message>
    <message>
        <source>kOptionNoEdgeLight</source>
        <extracomment>Schaltet das Randlicht aus.</extracomment>
        <translation>Apaga la luz de borde.</translation>
    </message>
    <message>
        <source>kOptionEdgeWidth</source>
        <extracomment>Breite des Randlichts in Prozent der kürzeren Bildschirmseite, 2 bis 25.</extracomment>
        <translation>Anchura de la luz de borde en porcentaje del lado más corto de la pantalla, de 2 a 25.</translation>
    </message>
    <message>
        <source>kOptionEdgeSides</source>
        <extracomment>Ränder des Randlichts: all (alle vier) oder sides (nur links und rechts). (all and sides are the option&apos;s values; leave them as they are)</extracomment>
        <translation>Bordes de la luz de borde: all (los cuatro) o sides (solo izquierda y derecha).</translation>
    </message>
    <message>
        <source>kOptionEdgeKeepClear</source>
        <extracomment>Hält maximierte Fenster aus dem Band des Randlichts heraus (X11).</extracomment>
        <translation>Mantiene las ventanas maximizadas fuera de la banda de la luz de borde (X11).</translation>
    </message>
    <message>
        <source>kOptionNoEdgeKeepClear</source>
        <extracomment>Lässt maximierte Fenster wieder bis an den Bildschirmrand.</extracomment>
        <translation>Deja que las ventanas maximizadas lleguen de nuevo al borde de la pantalla.</translation>
    </message>
    <message>
        <source>kOptionValuePercent</source>
        <extracomment>PROZENT</extracomment>
        <translation>PORCENTAJE</translation>
    </message>
    <message>
        <source>kAnführung</source>
        <extracomment>„%1“ (how a message quotes a name, a value or a command; %1 is the quoted text)</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>kOptionUnknown</source>
        <extracomment>Unbekannte Option %1. (%1 is the option as given, already quoted)</extracomment>
        <translation>Opción desconocida %1.</translation>
    </message>
    <message>
        <source>kOptionMissingValue</source>
        <extracomment>Nach %1 fehlt ein Wert. (%1 is the option, already quoted)</extracomment>
        <translation>Falta un valor después de %1.</translation>
    </message>
    <message>
        <source>kOptionTakesNoValue</source>
        <extracomment>%1 nimmt keinen Wert. (%1 is the option, already quoted, given with &quot;=value&quot;)</extracomment>
        <translation>%1 no admite ningún valor.</translation>
    </message>
    <message>
        <source>kOptionHint</source>
        <extracomment>%1 zeigt die Optionen. (the line after a mistyped command line; %1 is &apos;lumivar --help&apos;, already quoted)</extracomment>
        <translation>%1 muestra las opciones.</translation>
    </message>
    <message>
        <source>kMeldungNichtÜbernommen</source>
        <extracomment>Lumivar läuft schon, hat die Optionen aber nicht übernommen (%1). (%1 is the reason)</extracomment>
        <translation>Lumivar ya está abierto, pero no ha aceptado las opciones (%1).</translation>
    </message>
    <message>
        <source>kMeldungKeinBildschirm</source>
        <extracomment>Es gibt keinen Bildschirm %1; das Fenster kommt auf den Hauptbildschirm. (%1 is the name or number given, already quoted)</extracomment>
        <translation>No hay ninguna pantalla %1; la ventana va a la pantalla principal.</translation>
    </message>
    <message>
        <source>kMeldungKeineSzene</source>
        <extracomment>Es gibt keine Szene %1; das Licht bleibt, wie es ist. (%1 is the name, already quoted)</extracomment>
        <translation>No hay ninguna escena %1; la luz se queda como está.</translation>
    </message>
    <message>
        <source>kMeldungNichtWach</source>
        <extracomment>Der Bildschirm kann nicht wach gehalten werden (%1); Lumivar läuft ohne das weiter.</extracomment>
        <translation>No se puede mantener la pantalla encendida (%1); Lumivar sigue sin ello.</translation>
    </message>
    <message>
        <source>kMeldungKeineAnzeige</source>
        <extracomment>Kein Bildschirm lässt sich öffnen: %1 (%1 is one of the next four reasons)</extracomment>
        <translation>No se puede abrir ninguna pantalla: %1</translation>
    </message>
    <message>
        <source>kGrundKeineAnzeigeGesetzt</source>
        <extracomment>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</extracomment>
        <translation>no está definido ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>kGrundKeineAnzeigeAntwortet</source>
        <extracomment>keine Anzeige antwortet (%1, %2) (each %n is &quot;DISPLAY=:0&quot; or the next text)</extracomment>
        <translation>ninguna pantalla responde (%1, %2)</translation>
    </message>
    <message>
        <source>kGrundNichtGesetzt</source>
        <extracomment>%1 ist nicht gesetzt (%1 is DISPLAY or WAYLAND_DISPLAY)</extracomment>
        <translation>%1 no está definido</translation>
    </message>
    <message>
        <source>kGrundMitPlattform</source>
        <extracomment>mit QT_QPA_PLATFORM=%1 (follows the reason; %1 is the platform asked for)</extracomment>
        <translation>con QT_QPA_PLATFORM=%1</translation>
    </message>
    <message>
        <source>kMeldungEinstellungenUnlesbar</source>
        <extracomment>Die Einstellungen %1 lassen sich nicht lesen (%2); es gelten die Voreinstellungen, und nichts wird gespeichert, damit die Datei bleibt, wie sie ist. (%1 is the file)</extracomment>
        <translation>No se pueden leer los ajustes %1 (%2); se usan los valores predeterminados y no se guarda nada, para que el archivo se quede como está.</translation>
    </message>
    <message>
        <source>kMeldungEinstellungsordner</source>
        <extracomment>Der Ordner %1 für die Einstellungen lässt sich nicht anlegen; sie sind nicht gespeichert.</extracomment>
        <translation>No se puede crear la carpeta de ajustes %1; los ajustes no se han guardado.</translation>
    </message>
    <message>
        <source>kMeldungEinstellungenNichtGespeichert</source>
        <extracomment>Die Einstellungen %1 lassen sich nicht speichern (%2); die bisherige Datei bleibt.</extracomment>
        <translation>No se pueden guardar los ajustes %1 (%2); se conserva el archivo anterior.</translation>
    </message>
    <message>
        <source>kMeldungSzenenUnlesbar</source>
        <extracomment>Die Szenen %1 lassen sich nicht lesen (%2); die Datei bleibt, wie sie ist.</extracomment>
        <translation>No se pueden leer las escenas %1 (%2); el archivo se queda como está.</translation>
    </message>
    <message>
        <source>kMeldungSzeneÜbersprungen</source>
        <extracomment>%1: %2; übersprungen (%1 is the scenes file, %2 the line and its fault, in English)</extracomment>
        <translation>%1: %2; omitida</translation>
    </message>
    <message>
        <source>kMeldungSzenenNichtGespeichert</source>
        <extracomment>Die Szenen %1 lassen sich nicht speichern (%2).</extracomment>
        <translation>No se pueden guardar las escenas %1 (%2).</translation>
    </message>
    <message>
        <source>kWachHaltenNichtMöglich</source>
        <extracomment>Dieser Desktop hält den Bildschirm für Lumivar nicht wach.</extracomment>
        <translation>Este escritorio no mantiene la pantalla encendida para Lumivar.</translation>
    </message>
    <message>
        <source>kMeldungWeitereÜbersprungen</source>
        <extracomment>%1: %2 weitere beschädigte Zeilen übersprungen (%1 is the scenes file, %2 a number)</extracomment>
        <translation>%1: %2 líneas dañadas más omitidas</translation>
    </message>
    <message>
        <source>kMeldungSzenenÜberGrenze</source>
        <extracomment>%1: %2 Szenen nach den ersten %3 übersprungen (%1 is the scenes file, %3 is 100)</extracomment>
        <translation>%1: %2 escenas después de las primeras %3 omitidas</translation>
    </message>
    <message>
        <source>kMeldungAndereEinstellungen</source>
        <extracomment>Lumivar läuft in dieser Sitzung schon mit den Einstellungen %1; beenden Sie es, um Lumivar mit %2 zu starten. (%1 and %2 are preferences files, already quoted)</extracomment>
        <translation>Lumivar ya se está ejecutando en esta sesión con los ajustes %1; ciérrelo para iniciar Lumivar con %2.</translation>
    </message>
    <message>
        <source>kMeldungGleichNochmal</source>
        <extracomment>Lumivar startet gerade oder wird beendet; versuchen Sie es gleich noch einmal.</extracomment>
        <translation>Lumivar se está iniciando o cerrando; inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>kMeldungOhneKanal</source>
        <extracomment>Spätere Starts erreichen dieses Lumivar nicht (%1); es läuft für sich allein. (%1 is the reason, in English)</extracomment>
        <translation>Los inicios posteriores no pueden llegar a este Lumivar (%1); funciona por su cuenta.</translation>
    </message>
    <message>
        <source>kOptionAcceptsEdges</source>
        <extracomment>all oder sides (all and sides are the option&apos;s values; leave them as they are)</extracomment>
        <translation>Luz de borde</translation>
    </message>
    <message>
        <source>kLichtAn</source>
        <extracomment>Licht an (the tray icon&apos;s menu item: shows the light)</extracomment>
        <translation>Encender la luz</translation>
    </message>
    <message>
        <source>kOptionAcceptsMinutes</source>
        <extracomment>eine Zahl von %1 bis %2, auch mit Dezimalpunkt</extracomment>
        <translation>un número de %1 a %2, también con punto decimal</translation>
    </message>
    <message>
        <source>kMeldungKameras</source>
        <extracomment>Die Kameras lassen sich nicht beobachten (%1); das Licht folgt ihnen nicht. (%1 is the reason)</extracomment>
        <translation>No se pueden vigilar las cámaras (%1); la luz no las sigue.</translation>
    </message>
    <message>
        <source>kMeldungHelligkeit</source>
        <extracomment>Die Helligkeit des Bildschirms %1 lässt sich nicht einstellen (%2); sie bleibt, wie sie ist. (%1 is the screen&apos;s name, already quoted; %2 the reason)</extracomment>
        <translation>No se puede ajustar el brillo de la pantalla %1 (%2); se queda como está.</translation>
    </message>
    <message>
        <source>kMeldungHelligkeitNichtZurück</source>
        <extracomment>Die Helligkeit von %1 ist nicht wieder auf %2 (%3); der nächste Start versucht es noch einmal. (%1 is a backlight&apos;s name, already quoted, or DDC/CI for a monitor; %2 the level)</extracomment>
        <translation>El brillo de %1 no ha vuelto a %2 (%3); el próximo inicio lo intentará de nuevo.</translation>
    </message>
    <message>
        <source>kMeldungHelligkeitNichtGemerkt</source>
        <extracomment>Die Helligkeit von vorher lässt sich nicht in %1 festhalten (%2); nach einem Absturz bleibt der Bildschirm hell. (%1 is the file, already quoted)</extracomment>
        <translation>No se puede guardar el brillo de antes en %1 (%2); tras un fallo la pantalla se queda brillante.</translation>
    </message>
    <message>
        <source>kMeldungHelligkeitUnlesbar</source>
        <extracomment>Die Helligkeit von vorher in %1 lässt sich nicht lesen (%2); die Datei bleibt, wie sie ist. (%1 is the file, already quoted)</extracomment>
        <translation>No se puede leer el brillo de antes en %1 (%2); el archivo se queda como está.</translation>
    </message>
    <message>
        <source>kWindowTrayIcon</source>
        <extracomment>Im Infobereich anzeigen (Window menu item: Lumivar shows an icon in the desktop&apos;s system tray)</extracomment>
        <translation>Mostrar en el área de notificación</translation>
    </message>
    <message>
        <source>kLichtAus</source>
        <extracomment>Licht aus (the tray icon&apos;s menu item: the edge light off, the window minimised)</extracomment>
        <translation>Apagar la luz</translation>
    </message>
    <message>
        <source>kMessung</source>
        <extracomment>%1 K, Duv %2, %3 % (an area&apos;s measured light, for its tooltip: %1 is the correlated colour temperature in kelvin, %2 the signed distance from the white of that temperature, +0,004 towards green, -0,004 towards magenta, %3 the brightness in percent of the screen&apos;s white)</extracomment>
        <translation>%1 K, Duv %2, %3 %</translation>
    </message>
    <message>
        <source>kKeinWeiß</source>
        <extracomment>kein Weiß (an area&apos;s measured light when it is black or too coloured to be a white)</extracomment>
        <translation>sin blanco</translation>
    </message>
    <message>
        <source>kSzenenEchtesWeiß</source>
        <extracomment>Echtes Weiß bei dieser Temperatur (menu item: each area&apos;s red, green and blue set so that its light is the white of its temperature)</extracomment>
        <translation>Blanco real a esta temperatura</translation>
    </message>
    <message>
        <source>kOptionTrueWhite</source>
        <extracomment>Stellt Rot, Grün und Blau jeder Fläche so ein, dass ihr Licht das Weiß ihrer Farbtemperatur ist, so hell es geht.</extracomment>
        <translation>Ajusta el rojo, el verde y el azul de cada superficie para que su luz sea el blanco de su temperatura de color, tan brillante como se pueda.</translation>
    </message>
    <message>
        <source>kOptionStatus</source>
        <extracomment>Gibt das Licht beider Flächen (Farbtemperatur, Duv, Helligkeit), ob es an ist, das Randlicht und die Szene aus: vom laufenden Lumivar oder, läuft keines, wie es gespeichert ist.</extracomment>
        <translation>Muestra la luz de ambas superficies (temperatura de color, Duv, brillo), si está encendida, la luz de borde y la escena: del Lumivar en marcha o, si no hay ninguno, tal como está guardada.</translation>
    </message>
    <message>
        <source>kStatusLinks</source>
        <extracomment>Links: %1 (a line of --status; %1 is the left area&apos;s measured light)</extracomment>
        <translation>Izquierda: %1</translation>
    </message>
    <message>
        <source>kStatusRechts</source>
        <extracomment>Rechts: %1 (a line of --status; %1 is the right area&apos;s measured light)</extracomment>
        <translation>Derecha: %1</translation>
    </message>
    <message>
        <source>kStatusLicht</source>
        <extracomment>Licht: %1 (a line of --status; %1 is kStatusAn or kStatusAus)</extracomment>
        <translation>Luz: %1</translation>
    </message>
    <message>
        <source>kStatusRandlicht</source>
        <extracomment>Randlicht: %1 (a line of --status; %1 is kStatusAn or kStatusAus)</extracomment>
        <translation>Luz de borde: %1</translation>
    </message>
    <message>
        <source>kStatusSzene</source>
        <extracomment>Szene: %1 (a line of --status; %1 is the scene&apos;s name as the Szenen menu shows it, or kStatusKeineSzene)</extracomment>
        <translation>Escena: %1</translation>
    </message>
    <message>
        <source>kStatusAn</source>
        <extracomment>an (in a line of --status: the light or the edge light is on)</extracomment>
        <translation>encendida</translation>
    </message>
    <message>
        <source>kStatusAus</source>
        <extracomment>aus (in a line of --status: the light or the edge light is off)</extracomment>
        <translation>apagada</translation>
    </message>
    <message>
        <source>kStatusKeineSzene</source>
        <extracomment>keine (in the Szene line of --status: the light is no scene, or changed since one was chosen)</extracomment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>kEdgeLightWindowScreen</source>
        <extracomment>Bildschirm des Fensters (item of &quot;Randlicht einstellen&quot;: the band is on the main window&apos;s screen)</extracomment>
        <translation>Pantalla de la ventana</translation>
    </message>
    <message>
        <source>kEdgeLightAllScreens</source>
        <extracomment>Alle Bildschirme (item of &quot;Randlicht einstellen&quot;: a band on every connected screen)</extracomment>
        <translation>Todas las pantallas</translation>
    </message>
    <message>
        <source>kMeldungKeinRandlichtBildschirm</source>
        <extracomment>Es gibt keinen Bildschirm %1 für das Randlicht; es gibt: %2. (%1 is the name or number given, already quoted; %2 lists the connected screens&apos; names, each with its number)</extracomment>
        <translation>No hay ninguna pantalla %1 para la luz de borde; hay: %2.</translation>
    </message>
    <message>
        <source>kOptionEdgeScreens</source>
        <extracomment>Bildschirme mit Randlicht: window (der des Fensters), all (alle) oder Namen oder Nummern wie im Menü „Bildschirm“, durch Kommas getrennt. (window and all stay as they are)</extracomment>
        <translation>Pantallas con luz de borde: window (la de la ventana), all (todas) o nombres o números como en el menú «Pantalla», separados por comas.</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>kNoUpdateMessage</source>
        <extracomment>Es ist keine neuere Version verfügbar.</extracomment>
        <translation>No hay ninguna versión más reciente.</translation>
    </message>
    <message>
        <source>kUpdateButtonCaption</source>
        <extracomment>Aktualisieren</extracomment>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>kUpdateMessage1</source>
        <extracomment>Es ist eine neuere Version (</extracomment>
        <translation>Hay una versión más reciente (</translation>
    </message>
    <message>
        <source>kUpdateMessage2</source>
        <extracomment>) verfügbar; Ihre aktuelle Version ist</extracomment>
        <translation>) disponible; su versión actual es la </translation>
    </message>
    <message>
        <source>kFehlgeschlagen</source>
        <extracomment>Die Suche nach Updates ist fehlgeschlagen.</extracomment>
        <translation>La búsqueda de actualizaciones ha fallado.</translation>
    </message>
    <message>
        <source>kGrundZeitlimit</source>
        <extracomment>Der Server hat nicht rechtzeitig geantwortet.</extracomment>
        <translation>El servidor no respondió a tiempo.</translation>
    </message>
    <message>
        <source>kGrundKeineVerbindung</source>
        <extracomment>Keine Verbindung zum Server.</extracomment>
        <translation>No hay conexión con el servidor.</translation>
    </message>
    <message>
        <source>kGrundZertifikat</source>
        <extracomment>Dem Zertifikat des Servers wird nicht vertraut.</extracomment>
        <translation>El certificado del servidor no es de confianza.</translation>
    </message>
    <message>
        <source>kGrundAntwort</source>
        <extracomment>Die Antwort des Servers war unvollständig oder zu groß.</extracomment>
        <translation>La respuesta del servidor estaba incompleta o era demasiado grande.</translation>
    </message>
    <message>
        <source>kGrundStatus</source>
        <extracomment>Der Server antwortete mit dem Status %1.</extracomment>
        <translation>El servidor respondió con el estado %1.</translation>
    </message>
    <message>
        <source>kGrundWeiterleitung</source>
        <extracomment>Der Server leitete die Anfrage weiter, wohin Lumivar nicht folgt (nur https-Adressen, höchstens fünf Weiterleitungen).</extracomment>
        <translation>El servidor redirigió la solicitud a un destino que Lumivar no sigue (solo direcciones https, como máximo cinco redirecciones).</translation>
    </message>
    <message>
        <source>kGrundModul</source>
        <extracomment>Ein Teil von Lumivar fehlt oder ist beschädigt. Installieren Sie Lumivar neu.</extracomment>
        <translation>Falta una parte de Lumivar o está dañada. Vuelva a instalar Lumivar.</translation>
    </message>
</context>
</TS>
