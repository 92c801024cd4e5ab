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
        <extracomment>Ungültiger Wert „%2“ für --%1; erlaubt: %3</extracomment>
        <translation>Valor «%2» no válido para --%1; se admite: %3</translation>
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
        <extracomment>Unerwartetes Argument „%1“; „lumivar --help“ zeigt die Optionen.</extracomment>
        <translation>Argumento inesperado «%1»; «lumivar --help» muestra las opciones.</translation>
    </message>
    <message>
        <source>kSzeneVideokonferenz</source>
        <extracomment>Videokonferenz (a built-in scene: a warm key light and a dimmer fill light)</extracomment>
        <translation>Videollamada</translation>
    </message>
    <message>
        <source>kOptionScene</source>
        <extracomment>Wählt eine Szene aus dem Menü „Szenen“, vor den anderen Lichtoptionen.</extracomment>
        <translation>Elige una escena del menú «Escenas», antes de las demás opciones de luz.</translation>
    </message>
    <message>
        <source>kOptionValueScene</source>
        <extracomment>NAME</extracomment>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>kOptionAcceptsScene</source>
        <extracomment>der Name einer Szene im Menü „Szenen“: %1 (%1 is the list of names, each in double quotes)</extracomment>
        <translation>el nombre de una escena del menú «Escenas»: %1</translation>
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
        <source>kOptionAcceptsMinutes</source>
        <extracomment>eine Zahl von %1 bis %2, auch mit Dezimalpunkt</extracomment>
        <translation>un número de %1 a %2, también con punto decimal</translation>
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
        <source>kGrundModul</source>
        <extracomment>Ein Teil von Lumivar fehlt oder ist beschädigt. Installieren Sie Lumivar neu.</extracomment>
        <translation>Falta una parte de Lumivar o está dañada. Vuelva a instalar Lumivar.</translation>
    </message>
</context>
</TS>
