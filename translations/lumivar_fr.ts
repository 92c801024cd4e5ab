<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>App</name>
    <message>
        <source>kFileMenu</source>
        <extracomment>Datei</extracomment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>kFileQuit</source>
        <extracomment>Beenden</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>kWindowMenu</source>
        <extracomment>Fenster</extracomment>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>kWindowMinimize</source>
        <extracomment>Minimize</extracomment>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>kWindowZoom</source>
        <extracomment>Zoom</extracomment>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>kWindowBringAllToFront</source>
        <extracomment>Bring all to front</extracomment>
        <translation>Tout ramener au premier plan</translation>
    </message>
    <message>
        <source>kHelpMenu</source>
        <extracomment>Hilfe</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>kHelpUpdate</source>
        <extracomment>Nach Updates suchen</extracomment>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>kLabelLinks</source>
        <extracomment>Links</extracomment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>kLabelRechts</source>
        <extracomment>Rechts</extracomment>
        <translation>Droite</translation>
    </message>
    <message>
        <source>kLabelRot</source>
        <extracomment>Rot</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>kLabelGrün</source>
        <extracomment>Grün</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <source>kLabelBlau</source>
        <extracomment>Blau</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>kLabelFarbtemperatur</source>
        <extracomment>Farbtemperatur</extracomment>
        <translation>Température</translation>
    </message>
    <message>
        <source>kLabelAusblenden</source>
        <extracomment>Drücken Sie die Leertaste, um die Bedienelemente ein- oder auszublenden</extracomment>
        <translation>Appuyez sur la barre d’espace pour afficher ou masquer les commandes</translation>
    </message>
    <message>
        <source>kTooltipSpacer</source>
        <extracomment>Mit dem Regler verschieben Sie die Trennlinie zwischen den beiden Flächen.</extracomment>
        <translation>Ce curseur déplace la ligne de séparation entre les deux zones.</translation>
    </message>
    <message>
        <source>kTooltipWeißfeld</source>
        <extracomment>Weiß</extracomment>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>kTooltipSpektrum</source>
        <extracomment>Farbe auswählen</extracomment>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>kLichtBeschreibung</source>
        <extracomment>Zwei Lichtflächen nebeneinander. Ein Klick blendet die Bedienelemente ein oder aus.</extracomment>
        <translation>Deux zones lumineuses côte à côte. Un clic affiche ou masque les commandes.</translation>
    </message>
    <message>
        <source>kAppAbout</source>
        <extracomment>Über Lumivar</extracomment>
        <translation>À propos de Lumivar</translation>
    </message>
    <message>
        <source>kAboutTitle</source>
        <extracomment>Über Lumivar</extracomment>
        <translation>À propos de Lumivar</translation>
    </message>
    <message>
        <source>kAboutDescription</source>
        <extracomment>Monitore als regelbare Lichtquelle nutzen</extracomment>
        <translation>Utiliser l’écran comme source de lumière réglable</translation>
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
        <translation>Rouge</translation>
    </message>
    <message>
        <source>kNameGrün</source>
        <extracomment>Grün (the green slider, spoken; its caption may be a letter)</extracomment>
        <translation>Vert</translation>
    </message>
    <message>
        <source>kNameBlau</source>
        <extracomment>Blau (the blue slider, spoken; its caption may be a letter)</extracomment>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>kNameFarbtemperatur</source>
        <extracomment>Farbtemperatur (the temperature slider, spoken; its caption may be short)</extracomment>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>kNameTrennlinie</source>
        <extracomment>Trennlinie (the divider slider, spoken)</extracomment>
        <translation>Ligne de séparation</translation>
    </message>
    <message>
        <source>kNameFarbspektrum</source>
        <extracomment>Farbspektrum (the hue strip, spoken; its value is the hue in degrees)</extracomment>
        <translation>Spectre des couleurs</translation>
    </message>
    <message>
        <source>kWeißfeldBeschreibung</source>
        <extracomment>Stellt Rot, Grün und Blau auf 255. (what pressing a white square does, spoken)</extracomment>
        <translation>Règle le rouge, le vert et le bleu sur 255.</translation>
    </message>
    <message>
        <source>kSzenenMenu</source>
        <extracomment>Szenen</extracomment>
        <translation>Scènes</translation>
    </message>
    <message>
        <source>kSzeneSpeichern</source>
        <extracomment>Aktuelles Licht speichern…</extracomment>
        <translation>Enregistrer la lumière actuelle…</translation>
    </message>
    <message>
        <source>kSzeneLöschen</source>
        <extracomment>Szene löschen</extracomment>
        <translation>Supprimer une scène</translation>
    </message>
    <message>
        <source>kHeller</source>
        <extracomment>Heller (menu item: both light areas one step brighter)</extracomment>
        <translation>Plus clair</translation>
    </message>
    <message>
        <source>kDunkler</source>
        <extracomment>Dunkler (menu item: both light areas one step dimmer)</extracomment>
        <translation>Plus sombre</translation>
    </message>
    <message>
        <source>kWärmer</source>
        <extracomment>Wärmer (menu item: both light areas 100 K warmer)</extracomment>
        <translation>Plus chaud</translation>
    </message>
    <message>
        <source>kKühler</source>
        <extracomment>Kühler (menu item: both light areas 100 K cooler)</extracomment>
        <translation>Plus froid</translation>
    </message>
    <message>
        <source>kSzeneNameFrage</source>
        <extracomment>Name der Szene:</extracomment>
        <translation>Nom de la scène :</translation>
    </message>
    <message>
        <source>kSzeneErsetzenFrage</source>
        <extracomment>Es gibt schon eine Szene „%1“. Soll sie ersetzt werden?</extracomment>
        <translation>Une scène « %1 » existe déjà. La remplacer ?</translation>
    </message>
    <message>
        <source>kSzeneErsetzen</source>
        <extracomment>Ersetzen</extracomment>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>kSzeneLöschenFrage</source>
        <extracomment>Die Szene „%1“ löschen?</extracomment>
        <translation>Supprimer la scène « %1 » ?</translation>
    </message>
    <message>
        <source>kSzeneLöschenKnopf</source>
        <extracomment>Löschen</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>kSzeneEingebaut</source>
        <extracomment>„%1“ ist eine mitgelieferte Szene. Bitte wählen Sie einen anderen Namen.</extracomment>
        <translation>« %1 » est une scène fournie. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>kSzenenVoll</source>
        <extracomment>Es können höchstens %1 eigene Szenen gespeichert werden. Löschen Sie zuerst eine andere. (%1 is 100)</extracomment>
        <translation>Vous pouvez enregistrer au plus %1 scènes personnelles. Supprimez-en d’abord une.</translation>
    </message>
    <message>
        <source>kSzenenNichtGespeichert</source>
        <extracomment>Die Szenen konnten nicht gespeichert werden (%1). (%1 is the reason, in English)</extracomment>
        <translation>Les scènes n’ont pas pu être enregistrées (%1).</translation>
    </message>
    <message>
        <source>kSzeneKerzenlicht</source>
        <extracomment>Kerzenlicht (a built-in scene: white light of 1900 K)</extracomment>
        <translation>Bougie</translation>
    </message>
    <message>
        <source>kSzeneGlühlampe</source>
        <extracomment>Glühlampe (a built-in scene: white light of 2700 K)</extracomment>
        <translation>Ampoule à incandescence</translation>
    </message>
    <message>
        <source>kSzeneHalogen</source>
        <extracomment>Halogen (a built-in scene: white light of 3200 K, as from a halogen lamp)</extracomment>
        <translation>Halogène</translation>
    </message>
    <message>
        <source>kSzeneNeutral</source>
        <extracomment>Neutral (a built-in scene: white light of 4000 K)</extracomment>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>kSzeneTageslicht</source>
        <extracomment>Tageslicht (a built-in scene: white light of 5600 K)</extracomment>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>kSzeneBedeckterHimmel</source>
        <extracomment>Bedeckter Himmel (a built-in scene: white light of 6500 K)</extracomment>
        <translation>Ciel couvert</translation>
    </message>
    <message>
        <source>kWindowScreen</source>
        <extracomment>Bildschirm</extracomment>
        <translation>Écran</translation>
    </message>
    <message>
        <source>kCommandLineDescription</source>
        <extracomment>Macht den Bildschirm zu einer einstellbaren Lichtquelle. Die Optionen stellen das Licht für diesen Start ein, wie es die Regler tun; beim Beenden wird es gespeichert. Läuft Lumivar schon, übernimmt das laufende Fenster die Optionen.</extracomment>
        <translation>Transforme l’écran en source de lumière réglable. Les options règlent la lumière pour ce lancement comme le font les curseurs ; elle est enregistrée à la fermeture. Si Lumivar est déjà ouvert, sa fenêtre reprend les options.</translation>
    </message>
    <message>
        <source>kOptionHelp</source>
        <extracomment>Zeigt diese Hilfe an.</extracomment>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>kOptionVersion</source>
        <extracomment>Zeigt die Version an.</extracomment>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>kOptionLeft</source>
        <extracomment>Farbe der linken Fläche: #rrggbb oder r,g,b (je 0 bis 255).</extracomment>
        <translation>Couleur de la zone de gauche : #rrggbb ou r,g,b (chacun de 0 à 255).</translation>
    </message>
    <message>
        <source>kOptionRight</source>
        <extracomment>Farbe der rechten Fläche: #rrggbb oder r,g,b (je 0 bis 255).</extracomment>
        <translation>Couleur de la zone de droite : #rrggbb ou r,g,b (chacun de 0 à 255).</translation>
    </message>
    <message>
        <source>kOptionColour</source>
        <extracomment>Farbe beider Flächen: #rrggbb oder r,g,b (je 0 bis 255).</extracomment>
        <translation>Couleur des deux zones : #rrggbb ou r,g,b (chacun de 0 à 255).</translation>
    </message>
    <message>
        <source>kOptionLeftTemperature</source>
        <extracomment>Farbtemperatur der linken Fläche in Kelvin, 1000 bis 10000.</extracomment>
        <translation>Température de couleur de la zone de gauche en kelvins, de 1000 à 10000.</translation>
    </message>
    <message>
        <source>kOptionRightTemperature</source>
        <extracomment>Farbtemperatur der rechten Fläche in Kelvin, 1000 bis 10000.</extracomment>
        <translation>Température de couleur de la zone de droite en kelvins, de 1000 à 10000.</translation>
    </message>
    <message>
        <source>kOptionTemperature</source>
        <extracomment>Farbtemperatur beider Flächen in Kelvin, 1000 bis 10000.</extracomment>
        <translation>Température de couleur des deux zones en kelvins, de 1000 à 10000.</translation>
    </message>
    <message>
        <source>kOptionDivider</source>
        <extracomment>Position der Trennlinie, 0 (ganz links) bis 8000 (ganz rechts).</extracomment>
        <translation>Position de la ligne de séparation, de 0 (tout à gauche) à 8000 (tout à droite).</translation>
    </message>
    <message>
        <source>kOptionHideControls</source>
        <extracomment>Startet mit ausgeblendeten Bedienelementen.</extracomment>
        <translation>Démarre avec les commandes masquées.</translation>
    </message>
    <message>
        <source>kOptionScreen</source>
        <extracomment>Bildschirm für das Fenster: sein Name oder seine Nummer im Menü „Bildschirm“, ab 1.</extracomment>
        <translation>Écran de la fenêtre : son nom ou son numéro dans le menu « Écran », à partir de 1.</translation>
    </message>
    <message>
        <source>kOptionValueColour</source>
        <extracomment>FARBE</extracomment>
        <translation>COULEUR</translation>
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
        <translation>NOM|N</translation>
    </message>
    <message>
        <source>kOptionInvalid</source>
        <extracomment>Ungültiger Wert %2 für --%1; erlaubt: %3 (%2 is the value, already quoted)</extracomment>
        <translation>Valeur %2 non valable pour --%1 ; accepté : %3</translation>
    </message>
    <message>
        <source>kOptionAcceptsColour</source>
        <extracomment>#rrggbb oder r,g,b mit Werten von 0 bis 255</extracomment>
        <translation>#rrggbb ou r,g,b avec des valeurs de 0 à 255</translation>
    </message>
    <message>
        <source>kOptionAcceptsNumber</source>
        <extracomment>eine ganze Zahl von %1 bis %2</extracomment>
        <translation>un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>kOptionAcceptsScreen</source>
        <extracomment>ein Bildschirmname oder eine Nummer ab 1</extracomment>
        <translation>un nom d’écran ou un numéro à partir de 1</translation>
    </message>
    <message>
        <source>kOptionUnexpected</source>
        <extracomment>Unerwartetes Argument %1. (%1 is the argument, already quoted; kOptionHint follows)</extracomment>
        <translation>Argument inattendu %1.</translation>
    </message>
    <message>
        <source>kSzeneVideokonferenz</source>
        <extracomment>Videokonferenz (a built-in scene: a warm key light and a dimmer fill light)</extracomment>
        <translation>Visioconférence</translation>
    </message>
    <message>
        <source>kOptionScene</source>
        <extracomment>Wählt eine Szene aus dem Menü „Szenen“ oder nach ihrem Namen für Skripte (etwa daylight), vor den anderen Lichtoptionen. (daylight stays as it is: it is the same in every language)</extracomment>
        <translation>Choisit une scène du menu « Scènes », ou par son nom pour les scripts (par exemple daylight), avant les autres options de lumière.</translation>
    </message>
    <message>
        <source>kOptionValueScene</source>
        <extracomment>NAME</extracomment>
        <translation>NOM</translation>
    </message>
    <message>
        <source>kOptionAcceptsScene</source>
        <extracomment>der Name einer Szene im Menü „Szenen“ oder ein Name für Skripte: %1 (%1 is the list of names, each already quoted)</extracomment>
        <translation>le nom d’une scène du menu « Scènes » ou un nom pour les scripts : %1</translation>
    </message>
    <message>
        <source>kWindowKeepAwake</source>
        <extracomment>Bildschirm wach halten</extracomment>
        <translation>Garder l’écran allumé</translation>
    </message>
    <message>
        <source>kWachHaltenGrund</source>
        <extracomment>Lumivar leuchtet</extracomment>
        <translation>Lumivar sert d’éclairage</translation>
    </message>
    <message>
        <source>kOptionBrighter</source>
        <extracomment>Beide Flächen eine Stufe heller, wie „Heller“ im Menü „Szenen“.</extracomment>
        <translation>Les deux zones d’un cran plus claires, comme « Plus clair » du menu « Scènes ».</translation>
    </message>
    <message>
        <source>kOptionDimmer</source>
        <extracomment>Beide Flächen eine Stufe dunkler, wie „Dunkler“ im Menü „Szenen“.</extracomment>
        <translation>Les deux zones d’un cran plus sombres, comme « Plus sombre » du menu « Scènes ».</translation>
    </message>
    <message>
        <source>kOptionWarmer</source>
        <extracomment>Beide Flächen 100 K wärmer, wie „Wärmer“ im Menü „Szenen“.</extracomment>
        <translation>Les deux zones 100 K plus chaudes, comme « Plus chaud » du menu « Scènes ».</translation>
    </message>
    <message>
        <source>kOptionCooler</source>
        <extracomment>Beide Flächen 100 K kühler, wie „Kühler“ im Menü „Szenen“.</extracomment>
        <translation>Les deux zones 100 K plus froides, comme « Plus froid » du menu « Scènes ».</translation>
    </message>
    <message>
        <source>kOptionToggle</source>
        <extracomment>Blendet die Bedienelemente aus oder ein, wie die Leertaste.</extracomment>
        <translation>Masque ou affiche les commandes, comme la barre d’espace.</translation>
    </message>
    <message>
        <source>kOptionShow</source>
        <extracomment>Zeigt das Fenster und holt es nach vorn.</extracomment>
        <translation>Affiche la fenêtre et la place au premier plan.</translation>
    </message>
    <message>
        <source>kOptionOff</source>
        <extracomment>Schaltet das Licht aus: Das Randlicht geht aus, das Fenster wird minimiert. Läuft Lumivar nicht, geschieht nichts.</extracomment>
        <translation>Éteint la lumière : la lumière de bord s’éteint, la fenêtre est réduite. Sans effet si Lumivar n’est pas ouvert.</translation>
    </message>
    <message>
        <source>kOptionQuit</source>
        <extracomment>Beendet das laufende Lumivar. Läuft keines, geschieht nichts.</extracomment>
        <translation>Quitte le Lumivar ouvert. Sans effet si aucun n’est ouvert.</translation>
    </message>
    <message>
        <source>kWindowCameraOn</source>
        <extracomment>Mit der Kamera einschalten (menu item: the light comes on while another program uses a camera)</extracomment>
        <translation>Allumer avec la caméra</translation>
    </message>
    <message>
        <source>kWindowOffAfter</source>
        <extracomment>Ausschalten nach (submenu: the light goes off after the time chosen in it)</extracomment>
        <translation>Éteindre après</translation>
    </message>
    <message>
        <source>kMinuten</source>
        <extracomment>%1 Minuten (an item of &quot;Ausschalten nach&quot;; %1 is 15, 30, 60 or 120)</extracomment>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>kNie</source>
        <extracomment>Nie (an item of &quot;Ausschalten nach&quot;: the light stays on)</extracomment>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>kWindowFullBrightness</source>
        <extracomment>Volle Bildschirmhelligkeit (menu item: the screen&apos;s backlight at its maximum while lit)</extracomment>
        <translation>Luminosité maximale de l’écran</translation>
    </message>
    <message>
        <source>kOptionOffAfter</source>
        <extracomment>Schaltet das Licht nach so vielen Minuten aus, von jetzt an gezählt (0.5 sind 30 Sekunden); 0 lässt es an.</extracomment>
        <translation>Éteint la lumière après ce nombre de minutes, à compter de maintenant (0.5 vaut 30 secondes) ; 0 la laisse allumée.</translation>
    </message>
    <message>
        <source>kOptionValueMinutes</source>
        <extracomment>MINUTEN</extracomment>
        <translation>MINUTES</translation>
    </message>
    <message>
        <source>kWindowEdgeLight</source>
        <extracomment>Randlicht (a band of light along the screen&apos;s edges; the Window menu&apos;s item that turns it on)</extracomment>
        <translation>Lumière de bord</translation>
    </message>
    <message>
        <source>kEdgeLightSettings</source>
        <extracomment>Randlicht einstellen (the submenu with the edge light&apos;s width and edges)</extracomment>
        <translation>Régler la lumière de bord</translation>
    </message>
    <message>
        <source>kEdgeLightWidth</source>
        <extracomment>Breite: %1 % (%1 is the edge light&apos;s width in percent of the screen&apos;s shorter side)</extracomment>
        <translation>Largeur : %1 %</translation>
    </message>
    <message>
        <source>kEdgeLightWider</source>
        <extracomment>Breiter (menu item: the edge light one step wider)</extracomment>
        <translation>Plus large</translation>
    </message>
    <message>
        <source>kEdgeLightNarrower</source>
        <extracomment>Schmaler (menu item: the edge light one step narrower)</extracomment>
        <translation>Plus étroite</translation>
    </message>
    <message>
        <source>kEdgeLightAllEdges</source>
        <extracomment>An allen vier Rändern (menu item: the band along all four edges of the screen)</extracomment>
        <translation>Sur les quatre bords</translation>
    </message>
    <message>
        <source>kEdgeLightSides</source>
        <extracomment>Nur an den Seiten (menu item: the band along the left and right edges only)</extracomment>
        <translation>Sur les côtés seulement</translation>
    </message>
    <message>
        <source>kEdgeLightKeepClear</source>
        <extracomment>Fenster vom Randlicht fernhalten (menu item: maximised windows stay inside the band)</extracomment>
        <translation>Tenir les fenêtres hors de la lumière de bord</translation>
    </message>
    <message>
        <source>kEdgeLightWayland</source>
        <extracomment>Unter Wayland kann Lumivar kein Fenster über den anderen halten, daher gibt es hier kein Randlicht. Starten Sie Lumivar unter XWayland, um es zu nutzen: QT_QPA_PLATFORM=xcb lumivar</extracomment>
        <translation>Sous Wayland, Lumivar ne peut pas garder une fenêtre au-dessus des autres : il n’y a donc pas de lumière de bord ici. Démarrez Lumivar sous XWayland pour l’utiliser : QT_QPA_PLATFORM=xcb lumivar</translation>
    </message>
    <message>
        <source>kOptionEdgeLight</source>
        <extracomment>Schaltet das Randlicht ein, einen Lichtrahmen um den Bildschirm des Fensters.</extracomment>
        <translation>Allume la lumière de bord, un cadre de lumière autour de l’écran de la fenêtre.</translation>
    </message>
    <message>
        <source>kOptionNoEdgeLight</source>
        <extracomment>Schaltet das Randlicht aus.</extracomment>
        <translation>Éteint la lumière de bord.</translation>
    </message>
    <message>
        <source>kOptionEdgeWidth</source>
        <extracomment>Breite des Randlichts in Prozent der kürzeren Bildschirmseite, 2 bis 25.</extracomment>
        <translation>Largeur de la lumière de bord en pourcentage du petit côté de l’écran, de 2 à 25.</translation>
    </message>
    <message>
        <source>kOptionEdgeSides</source>
        <extracomment>Ränder des Randlichts: all (alle vier) oder sides (nur links und rechts). (all and sides are the option&apos;s values; leave them as they are)</extracomment>
        <translation>Bords de la lumière de bord : all (les quatre) ou sides (gauche et droite seulement).</translation>
    </message>
    <message>
        <source>kOptionEdgeKeepClear</source>
        <extracomment>Hält maximierte Fenster aus dem Band des Randlichts heraus (X11).</extracomment>
        <translation>Tient les fenêtres agrandies hors de la bande de la lumière de bord (X11).</translation>
    </message>
    <message>
        <source>kOptionNoEdgeKeepClear</source>
        <extracomment>Lässt maximierte Fenster wieder bis an den Bildschirmrand.</extracomment>
        <translation>Laisse de nouveau les fenêtres agrandies aller jusqu’au bord de l’écran.</translation>
    </message>
    <message>
        <source>kOptionValuePercent</source>
        <extracomment>PROZENT</extracomment>
        <translation>POURCENTAGE</translation>
    </message>
    <message>
        <source>kAnführung</source>
        <extracomment>„%1“ (how a message quotes a name, a value or a command; %1 is the quoted text)</extracomment>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>kOptionUnknown</source>
        <extracomment>Unbekannte Option %1. (%1 is the option as given, already quoted)</extracomment>
        <translation>Option inconnue %1.</translation>
    </message>
    <message>
        <source>kOptionMissingValue</source>
        <extracomment>Nach %1 fehlt ein Wert. (%1 is the option, already quoted)</extracomment>
        <translation>Valeur manquante après %1.</translation>
    </message>
    <message>
        <source>kOptionTakesNoValue</source>
        <extracomment>%1 nimmt keinen Wert. (%1 is the option, already quoted, given with &quot;=value&quot;)</extracomment>
        <translation>%1 ne prend pas de valeur.</translation>
    </message>
    <message>
        <source>kOptionHint</source>
        <extracomment>%1 zeigt die Optionen. (the line after a mistyped command line; %1 is &apos;lumivar --help&apos;, already quoted)</extracomment>
        <translation>%1 affiche les options.</translation>
    </message>
    <message>
        <source>kMeldungNichtÜbernommen</source>
        <extracomment>Lumivar läuft schon, hat die Optionen aber nicht übernommen (%1). (%1 is the reason)</extracomment>
        <translation>Lumivar est déjà ouvert, mais n’a pas repris les options (%1).</translation>
    </message>
    <message>
        <source>kMeldungKeinBildschirm</source>
        <extracomment>Es gibt keinen Bildschirm %1; das Fenster kommt auf den Hauptbildschirm. (%1 is the name or number given, already quoted)</extracomment>
        <translation>Aucun écran %1 ; la fenêtre va sur l’écran principal.</translation>
    </message>
    <message>
        <source>kMeldungKeineSzene</source>
        <extracomment>Es gibt keine Szene %1; das Licht bleibt, wie es ist. (%1 is the name, already quoted)</extracomment>
        <translation>Aucune scène %1 ; la lumière reste telle quelle.</translation>
    </message>
    <message>
        <source>kMeldungNichtWach</source>
        <extracomment>Der Bildschirm kann nicht wach gehalten werden (%1); Lumivar läuft ohne das weiter.</extracomment>
        <translation>Impossible de garder l’écran allumé (%1) ; Lumivar continue sans.</translation>
    </message>
    <message>
        <source>kMeldungKeineAnzeige</source>
        <extracomment>Kein Bildschirm lässt sich öffnen: %1 (%1 is one of the next four reasons)</extracomment>
        <translation>Impossible d’ouvrir un affichage : %1</translation>
    </message>
    <message>
        <source>kGrundKeineAnzeigeGesetzt</source>
        <extracomment>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</extracomment>
        <translation>ni DISPLAY ni WAYLAND_DISPLAY n’est défini</translation>
    </message>
    <message>
        <source>kGrundKeineAnzeigeAntwortet</source>
        <extracomment>keine Anzeige antwortet (%1, %2) (each %n is &quot;DISPLAY=:0&quot; or the next text)</extracomment>
        <translation>aucun affichage ne répond (%1, %2)</translation>
    </message>
    <message>
        <source>kGrundNichtGesetzt</source>
        <extracomment>%1 ist nicht gesetzt (%1 is DISPLAY or WAYLAND_DISPLAY)</extracomment>
        <translation>%1 n’est pas défini</translation>
    </message>
    <message>
        <source>kGrundMitPlattform</source>
        <extracomment>mit QT_QPA_PLATFORM=%1 (follows the reason; %1 is the platform asked for)</extracomment>
        <translation>avec QT_QPA_PLATFORM=%1</translation>
    </message>
    <message>
        <source>kMeldungEinstellungenUnlesbar</source>
        <extracomment>Die Einstellungen %1 lassen sich nicht lesen (%2); es gelten die Voreinstellungen, und nichts wird gespeichert, damit die Datei bleibt, wie sie ist. (%1 is the file)</extracomment>
        <translation>Impossible de lire les réglages %1 (%2) ; les valeurs par défaut s’appliquent et rien n’est enregistré, pour que le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>kMeldungEinstellungsordner</source>
        <extracomment>Der Ordner %1 für die Einstellungen lässt sich nicht anlegen; sie sind nicht gespeichert.</extracomment>
        <translation>Impossible de créer le dossier des réglages %1 ; réglages non enregistrés.</translation>
    </message>
    <message>
        <source>kMeldungEinstellungenNichtGespeichert</source>
        <extracomment>Die Einstellungen %1 lassen sich nicht speichern (%2); die bisherige Datei bleibt.</extracomment>
        <translation>Impossible d’enregistrer les réglages %1 (%2) ; le fichier précédent est conservé.</translation>
    </message>
    <message>
        <source>kMeldungSzenenUnlesbar</source>
        <extracomment>Die Szenen %1 lassen sich nicht lesen (%2); die Datei bleibt, wie sie ist.</extracomment>
        <translation>Impossible de lire les scènes %1 (%2) ; le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>kMeldungSzeneÜbersprungen</source>
        <extracomment>%1: %2; übersprungen (%1 is the scenes file, %2 the line and its fault, in English)</extracomment>
        <translation>%1 : %2 ; ignorée</translation>
    </message>
    <message>
        <source>kMeldungSzenenNichtGespeichert</source>
        <extracomment>Die Szenen %1 lassen sich nicht speichern (%2).</extracomment>
        <translation>Impossible d’enregistrer les scènes %1 (%2).</translation>
    </message>
    <message>
        <source>kWachHaltenNichtMöglich</source>
        <extracomment>Dieser Desktop hält den Bildschirm für Lumivar nicht wach.</extracomment>
        <translation>Ce bureau ne garde pas l’écran allumé pour Lumivar.</translation>
    </message>
    <message>
        <source>kMeldungWeitereÜbersprungen</source>
        <extracomment>%1: %2 weitere beschädigte Zeilen übersprungen (%1 is the scenes file, %2 a number)</extracomment>
        <translation>%1 : %2 autres lignes endommagées ignorées</translation>
    </message>
    <message>
        <source>kMeldungSzenenÜberGrenze</source>
        <extracomment>%1: %2 Szenen nach den ersten %3 übersprungen (%1 is the scenes file, %3 is 100)</extracomment>
        <translation>%1 : %2 scènes après les %3 premières ignorées</translation>
    </message>
    <message>
        <source>kMeldungAndereEinstellungen</source>
        <extracomment>Lumivar läuft in dieser Sitzung schon mit den Einstellungen %1; beenden Sie es, um Lumivar mit %2 zu starten. (%1 and %2 are preferences files, already quoted)</extracomment>
        <translation>Lumivar fonctionne déjà dans cette session avec les réglages %1 ; quittez-le pour démarrer Lumivar avec %2.</translation>
    </message>
    <message>
        <source>kMeldungGleichNochmal</source>
        <extracomment>Lumivar startet gerade oder wird beendet; versuchen Sie es gleich noch einmal.</extracomment>
        <translation>Lumivar est en train de démarrer ou de se fermer ; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>kMeldungOhneKanal</source>
        <extracomment>Spätere Starts erreichen dieses Lumivar nicht (%1); es läuft für sich allein. (%1 is the reason, in English)</extracomment>
        <translation>Les démarrages suivants ne peuvent pas joindre ce Lumivar (%1) ; il fonctionne seul.</translation>
    </message>
    <message>
        <source>kOptionAcceptsEdges</source>
        <extracomment>all oder sides (all and sides are the option&apos;s values; leave them as they are)</extracomment>
        <translation>Lumière de bord</translation>
    </message>
    <message>
        <source>kLichtAn</source>
        <extracomment>Licht an (the tray icon&apos;s menu item: shows the light)</extracomment>
        <translation>Allumer la lumière</translation>
    </message>
    <message>
        <source>kOptionAcceptsMinutes</source>
        <extracomment>eine Zahl von %1 bis %2, auch mit Dezimalpunkt</extracomment>
        <translation>un nombre de %1 à %2, point décimal permis</translation>
    </message>
    <message>
        <source>kMeldungKameras</source>
        <extracomment>Die Kameras lassen sich nicht beobachten (%1); das Licht folgt ihnen nicht. (%1 is the reason)</extracomment>
        <translation>Impossible de surveiller les caméras (%1) ; la lumière ne les suit pas.</translation>
    </message>
    <message>
        <source>kMeldungHelligkeit</source>
        <extracomment>Die Helligkeit des Bildschirms %1 lässt sich nicht einstellen (%2); sie bleibt, wie sie ist. (%1 is the screen&apos;s name, already quoted; %2 the reason)</extracomment>
        <translation>Impossible de régler la luminosité de l’écran %1 (%2) ; elle reste telle quelle.</translation>
    </message>
    <message>
        <source>kMeldungHelligkeitNichtZurück</source>
        <extracomment>Die Helligkeit von %1 ist nicht wieder auf %2 (%3); der nächste Start versucht es noch einmal. (%1 is a backlight&apos;s name, already quoted, or DDC/CI for a monitor; %2 the level)</extracomment>
        <translation>La luminosité de %1 n’est pas revenue à %2 (%3) ; le prochain démarrage réessaiera.</translation>
    </message>
    <message>
        <source>kMeldungHelligkeitNichtGemerkt</source>
        <extracomment>Die Helligkeit von vorher lässt sich nicht in %1 festhalten (%2); nach einem Absturz bleibt der Bildschirm hell. (%1 is the file, already quoted)</extracomment>
        <translation>Impossible de conserver la luminosité d’avant dans %1 (%2) ; après un plantage, l’écran reste lumineux.</translation>
    </message>
    <message>
        <source>kMeldungHelligkeitUnlesbar</source>
        <extracomment>Die Helligkeit von vorher in %1 lässt sich nicht lesen (%2); die Datei bleibt, wie sie ist. (%1 is the file, already quoted)</extracomment>
        <translation>Impossible de lire la luminosité d’avant dans %1 (%2) ; le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>kWindowTrayIcon</source>
        <extracomment>Im Infobereich anzeigen (Window menu item: Lumivar shows an icon in the desktop&apos;s system tray)</extracomment>
        <translation>Afficher dans la zone de notification</translation>
    </message>
    <message>
        <source>kLichtAus</source>
        <extracomment>Licht aus (the tray icon&apos;s menu item: the edge light off, the window minimised)</extracomment>
        <translation>Éteindre la lumière</translation>
    </message>
    <message>
        <source>kMessung</source>
        <extracomment>%1 K, Duv %2, %3 % (an area&apos;s measured light, for its tooltip: %1 is the correlated colour temperature in kelvin, %2 the signed distance from the white of that temperature, +0,004 towards green, -0,004 towards magenta, %3 the brightness in percent of the screen&apos;s white)</extracomment>
        <translation>%1 K, Duv %2, %3 %</translation>
    </message>
    <message>
        <source>kKeinWeiß</source>
        <extracomment>kein Weiß (an area&apos;s measured light when it is black or too coloured to be a white)</extracomment>
        <translation>pas un blanc</translation>
    </message>
    <message>
        <source>kSzenenEchtesWeiß</source>
        <extracomment>Echtes Weiß bei dieser Temperatur (menu item: each area&apos;s red, green and blue set so that its light is the white of its temperature)</extracomment>
        <translation>Vrai blanc à cette température</translation>
    </message>
    <message>
        <source>kOptionTrueWhite</source>
        <extracomment>Stellt Rot, Grün und Blau jeder Fläche so ein, dass ihr Licht das Weiß ihrer Farbtemperatur ist, so hell es geht.</extracomment>
        <translation>Règle le rouge, le vert et le bleu de chaque zone pour que sa lumière soit le blanc de sa température de couleur, aussi lumineux que possible.</translation>
    </message>
    <message>
        <source>kOptionStatus</source>
        <extracomment>Gibt das Licht beider Flächen (Farbtemperatur, Duv, Helligkeit), ob es an ist, das Randlicht und die Szene aus: vom laufenden Lumivar oder, läuft keines, wie es gespeichert ist.</extracomment>
        <translation>Affiche la lumière des deux zones (température de couleur, Duv, luminosité), si elle est allumée, la lumière de bord et la scène : du Lumivar en cours ou, s’il n’y en a pas, telle qu’elle est enregistrée.</translation>
    </message>
    <message>
        <source>kStatusLinks</source>
        <extracomment>Links: %1 (a line of --status; %1 is the left area&apos;s measured light)</extracomment>
        <translation>Gauche : %1</translation>
    </message>
    <message>
        <source>kStatusRechts</source>
        <extracomment>Rechts: %1 (a line of --status; %1 is the right area&apos;s measured light)</extracomment>
        <translation>Droite : %1</translation>
    </message>
    <message>
        <source>kStatusLicht</source>
        <extracomment>Licht: %1 (a line of --status; %1 is kStatusAn or kStatusAus)</extracomment>
        <translation>Lumière : %1</translation>
    </message>
    <message>
        <source>kStatusRandlicht</source>
        <extracomment>Randlicht: %1 (a line of --status; %1 is kStatusAn or kStatusAus)</extracomment>
        <translation>Lumière de bord : %1</translation>
    </message>
    <message>
        <source>kStatusSzene</source>
        <extracomment>Szene: %1 (a line of --status; %1 is the scene&apos;s name as the Szenen menu shows it, or kStatusKeineSzene)</extracomment>
        <translation>Scène : %1</translation>
    </message>
    <message>
        <source>kStatusAn</source>
        <extracomment>an (in a line of --status: the light or the edge light is on)</extracomment>
        <translation>allumée</translation>
    </message>
    <message>
        <source>kStatusAus</source>
        <extracomment>aus (in a line of --status: the light or the edge light is off)</extracomment>
        <translation>éteinte</translation>
    </message>
    <message>
        <source>kStatusKeineSzene</source>
        <extracomment>keine (in the Szene line of --status: the light is no scene, or changed since one was chosen)</extracomment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>kEdgeLightWindowScreen</source>
        <extracomment>Bildschirm des Fensters (item of &quot;Randlicht einstellen&quot;: the band is on the main window&apos;s screen)</extracomment>
        <translation>Écran de la fenêtre</translation>
    </message>
    <message>
        <source>kEdgeLightAllScreens</source>
        <extracomment>Alle Bildschirme (item of &quot;Randlicht einstellen&quot;: a band on every connected screen)</extracomment>
        <translation>Tous les écrans</translation>
    </message>
    <message>
        <source>kMeldungKeinRandlichtBildschirm</source>
        <extracomment>Es gibt keinen Bildschirm %1 für das Randlicht; es gibt: %2. (%1 is the name or number given, already quoted; %2 lists the connected screens&apos; names, each with its number)</extracomment>
        <translation>Il n’y a pas d’écran %1 pour la lumière de bord ; il y a : %2.</translation>
    </message>
    <message>
        <source>kOptionEdgeScreens</source>
        <extracomment>Bildschirme mit Randlicht: window (der des Fensters), all (alle) oder Namen oder Nummern wie im Menü „Bildschirm“, durch Kommas getrennt. (window and all stay as they are)</extracomment>
        <translation>Écrans avec la lumière de bord : window (celui de la fenêtre), all (tous) ou des noms ou numéros comme dans le menu « Écran », séparés par des virgules.</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>kNoUpdateMessage</source>
        <extracomment>Es ist keine neuere Version verfügbar.</extracomment>
        <translation>Aucune version plus récente n’est disponible.</translation>
    </message>
    <message>
        <source>kUpdateButtonCaption</source>
        <extracomment>Aktualisieren</extracomment>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>kUpdateMessage1</source>
        <extracomment>Es ist eine neuere Version (</extracomment>
        <translation>Une version plus récente (</translation>
    </message>
    <message>
        <source>kUpdateMessage2</source>
        <extracomment>) verfügbar; Ihre aktuelle Version ist</extracomment>
        <translation>) est disponible ; votre version actuelle est la </translation>
    </message>
    <message>
        <source>kFehlgeschlagen</source>
        <extracomment>Die Suche nach Updates ist fehlgeschlagen.</extracomment>
        <translation>La recherche de mises à jour a échoué.</translation>
    </message>
    <message>
        <source>kGrundZeitlimit</source>
        <extracomment>Der Server hat nicht rechtzeitig geantwortet.</extracomment>
        <translation>Le serveur n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>kGrundKeineVerbindung</source>
        <extracomment>Keine Verbindung zum Server.</extracomment>
        <translation>Aucune connexion au serveur.</translation>
    </message>
    <message>
        <source>kGrundZertifikat</source>
        <extracomment>Dem Zertifikat des Servers wird nicht vertraut.</extracomment>
        <translation>Le certificat du serveur n’est pas digne de confiance.</translation>
    </message>
    <message>
        <source>kGrundAntwort</source>
        <extracomment>Die Antwort des Servers war unvollständig oder zu groß.</extracomment>
        <translation>La réponse du serveur était incomplète ou trop volumineuse.</translation>
    </message>
    <message>
        <source>kGrundStatus</source>
        <extracomment>Der Server antwortete mit dem Status %1.</extracomment>
        <translation>Le serveur a répondu avec le statut %1.</translation>
    </message>
    <message>
        <source>kGrundWeiterleitung</source>
        <extracomment>Der Server leitete die Anfrage weiter, wohin Lumivar nicht folgt (nur https-Adressen, höchstens fünf Weiterleitungen).</extracomment>
        <translation>Le serveur a redirigé la requête vers une destination que Lumivar ne suit pas (uniquement des adresses https, au plus cinq redirections).</translation>
    </message>
    <message>
        <source>kGrundModul</source>
        <extracomment>Ein Teil von Lumivar fehlt oder ist beschädigt. Installieren Sie Lumivar neu.</extracomment>
        <translation>Une partie de Lumivar manque ou est endommagée. Réinstallez Lumivar.</translation>
    </message>
</context>
</TS>
