<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Esci</translation>
    </message>
    <message>
        <source>kWindowMenu</source>
        <extracomment>Fenster</extracomment>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>kWindowMinimize</source>
        <extracomment>Minimize</extracomment>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>kWindowZoom</source>
        <extracomment>Zoom</extracomment>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>kWindowBringAllToFront</source>
        <extracomment>Bring all to front</extracomment>
        <translation>Porta tutto in primo piano</translation>
    </message>
    <message>
        <source>kHelpMenu</source>
        <extracomment>Hilfe</extracomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>kHelpUpdate</source>
        <extracomment>Nach Updates suchen</extracomment>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>kLabelLinks</source>
        <extracomment>Links</extracomment>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>kLabelRechts</source>
        <extracomment>Rechts</extracomment>
        <translation>Destra</translation>
    </message>
    <message>
        <source>kLabelRot</source>
        <extracomment>Rot</extracomment>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>kLabelGrün</source>
        <extracomment>Grün</extracomment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>kLabelBlau</source>
        <extracomment>Blau</extracomment>
        <translation>Blu</translation>
    </message>
    <message>
        <source>kLabelFarbtemperatur</source>
        <extracomment>Farbtemperatur</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>kLabelAusblenden</source>
        <extracomment>Drücken Sie die Leertaste, um die Bedienelemente ein- oder auszublenden</extracomment>
        <translation>Premi la barra spaziatrice per mostrare o nascondere i comandi</translation>
    </message>
    <message>
        <source>kTooltipSpacer</source>
        <extracomment>Mit dem Regler verschieben Sie die Trennlinie zwischen den beiden Flächen.</extracomment>
        <translation>Con questo cursore si sposta la linea di separazione tra le due aree.</translation>
    </message>
    <message>
        <source>kTooltipWeißfeld</source>
        <extracomment>Weiß</extracomment>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>kTooltipSpektrum</source>
        <extracomment>Farbe auswählen</extracomment>
        <translation>Scegli un colore</translation>
    </message>
    <message>
        <source>kLichtBeschreibung</source>
        <extracomment>Zwei Lichtflächen nebeneinander. Ein Klick blendet die Bedienelemente ein oder aus.</extracomment>
        <translation>Due aree di luce affiancate. Un clic mostra o nasconde i comandi.</translation>
    </message>
    <message>
        <source>kAppAbout</source>
        <extracomment>Über Lumivar</extracomment>
        <translation>Informazioni su Lumivar</translation>
    </message>
    <message>
        <source>kAboutTitle</source>
        <extracomment>Über Lumivar</extracomment>
        <translation>Informazioni su Lumivar</translation>
    </message>
    <message>
        <source>kAboutDescription</source>
        <extracomment>Monitore als regelbare Lichtquelle nutzen</extracomment>
        <translation>Usare il monitor come sorgente di luce regolabile</translation>
    </message>
    <message>
        <source>kAboutVersion</source>
        <extracomment>Version %1 (%1 is the version number, &quot;1.1.0b&quot;)</extracomment>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>kFileQuitShortcut</source>
        <extracomment>Cmd+Q (macOS), Strg+Q (Windows), Ctrl+Q (Linux); an empty translation leaves Quit without one</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>kNameRot</source>
        <extracomment>Rot (the red slider, spoken; its caption may be a letter)</extracomment>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>kNameGrün</source>
        <extracomment>Grün (the green slider, spoken; its caption may be a letter)</extracomment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>kNameBlau</source>
        <extracomment>Blau (the blue slider, spoken; its caption may be a letter)</extracomment>
        <translation>Blu</translation>
    </message>
    <message>
        <source>kNameFarbtemperatur</source>
        <extracomment>Farbtemperatur (the temperature slider, spoken; its caption may be short)</extracomment>
        <translation>Temperatura di colore</translation>
    </message>
    <message>
        <source>kNameTrennlinie</source>
        <extracomment>Trennlinie (the divider slider, spoken)</extracomment>
        <translation>Linea di separazione</translation>
    </message>
    <message>
        <source>kNameFarbspektrum</source>
        <extracomment>Farbspektrum (the hue strip, spoken; its value is the hue in degrees)</extracomment>
        <translation>Spettro dei colori</translation>
    </message>
    <message>
        <source>kWeißfeldBeschreibung</source>
        <extracomment>Stellt Rot, Grün und Blau auf 255. (what pressing a white square does, spoken)</extracomment>
        <translation>Imposta rosso, verde e blu a 255.</translation>
    </message>
    <message>
        <source>kSzenenMenu</source>
        <extracomment>Szenen</extracomment>
        <translation>Scene</translation>
    </message>
    <message>
        <source>kSzeneSpeichern</source>
        <extracomment>Aktuelles Licht speichern…</extracomment>
        <translation>Salva la luce attuale…</translation>
    </message>
    <message>
        <source>kSzeneLöschen</source>
        <extracomment>Szene löschen</extracomment>
        <translation>Elimina scena</translation>
    </message>
    <message>
        <source>kHeller</source>
        <extracomment>Heller (menu item: both light areas one step brighter)</extracomment>
        <translation>Più chiaro</translation>
    </message>
    <message>
        <source>kDunkler</source>
        <extracomment>Dunkler (menu item: both light areas one step dimmer)</extracomment>
        <translation>Più scuro</translation>
    </message>
    <message>
        <source>kWärmer</source>
        <extracomment>Wärmer (menu item: both light areas 100 K warmer)</extracomment>
        <translation>Più caldo</translation>
    </message>
    <message>
        <source>kKühler</source>
        <extracomment>Kühler (menu item: both light areas 100 K cooler)</extracomment>
        <translation>Più freddo</translation>
    </message>
    <message>
        <source>kSzeneNameFrage</source>
        <extracomment>Name der Szene:</extracomment>
        <translation>Nome della scena:</translation>
    </message>
    <message>
        <source>kSzeneErsetzenFrage</source>
        <extracomment>Es gibt schon eine Szene „%1“. Soll sie ersetzt werden?</extracomment>
        <translation>Esiste già una scena «%1». Sostituirla?</translation>
    </message>
    <message>
        <source>kSzeneErsetzen</source>
        <extracomment>Ersetzen</extracomment>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>kSzeneLöschenFrage</source>
        <extracomment>Die Szene „%1“ löschen?</extracomment>
        <translation>Eliminare la scena «%1»?</translation>
    </message>
    <message>
        <source>kSzeneLöschenKnopf</source>
        <extracomment>Löschen</extracomment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>kSzeneEingebaut</source>
        <extracomment>„%1“ ist eine mitgelieferte Szene. Bitte wählen Sie einen anderen Namen.</extracomment>
        <translation>«%1» è una scena predefinita. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>kSzenenVoll</source>
        <extracomment>Es können höchstens %1 eigene Szenen gespeichert werden. Löschen Sie zuerst eine andere. (%1 is 100)</extracomment>
        <translation>Si possono salvare al massimo %1 scene personali. Eliminane prima una.</translation>
    </message>
    <message>
        <source>kSzenenNichtGespeichert</source>
        <extracomment>Die Szenen konnten nicht gespeichert werden (%1). (%1 is the reason, in English)</extracomment>
        <translation>Impossibile salvare le scene (%1).</translation>
    </message>
    <message>
        <source>kSzeneKerzenlicht</source>
        <extracomment>Kerzenlicht (a built-in scene: white light of 1900 K)</extracomment>
        <translation>Luce di candela</translation>
    </message>
    <message>
        <source>kSzeneGlühlampe</source>
        <extracomment>Glühlampe (a built-in scene: white light of 2700 K)</extracomment>
        <translation>Lampadina a incandescenza</translation>
    </message>
    <message>
        <source>kSzeneHalogen</source>
        <extracomment>Halogen (a built-in scene: white light of 3200 K, as from a halogen lamp)</extracomment>
        <translation>Alogena</translation>
    </message>
    <message>
        <source>kSzeneNeutral</source>
        <extracomment>Neutral (a built-in scene: white light of 4000 K)</extracomment>
        <translation>Neutra</translation>
    </message>
    <message>
        <source>kSzeneTageslicht</source>
        <extracomment>Tageslicht (a built-in scene: white light of 5600 K)</extracomment>
        <translation>Luce diurna</translation>
    </message>
    <message>
        <source>kSzeneBedeckterHimmel</source>
        <extracomment>Bedeckter Himmel (a built-in scene: white light of 6500 K)</extracomment>
        <translation>Cielo coperto</translation>
    </message>
    <message>
        <source>kWindowScreen</source>
        <extracomment>Bildschirm</extracomment>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>kCommandLineDescription</source>
        <extracomment>Macht den Bildschirm zu einer einstellbaren Lichtquelle. Die Optionen stellen das Licht für diesen Start ein, wie es die Regler tun; beim Beenden wird es gespeichert. Läuft Lumivar schon, übernimmt das laufende Fenster die Optionen.</extracomment>
        <translation>Trasforma lo schermo in una fonte di luce regolabile. Le opzioni impostano la luce per questo avvio come fanno i cursori; viene salvata all’uscita. Se Lumivar è già aperto, la sua finestra riceve le opzioni.</translation>
    </message>
    <message>
        <source>kOptionHelp</source>
        <extracomment>Zeigt diese Hilfe an.</extracomment>
        <translation>Mostra questa guida.</translation>
    </message>
    <message>
        <source>kOptionVersion</source>
        <extracomment>Zeigt die Version an.</extracomment>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>kOptionLeft</source>
        <extracomment>Farbe der linken Fläche: #rrggbb oder r,g,b (je 0 bis 255).</extracomment>
        <translation>Colore dell’area sinistra: #rrggbb o r,g,b (ciascuno da 0 a 255).</translation>
    </message>
    <message>
        <source>kOptionRight</source>
        <extracomment>Farbe der rechten Fläche: #rrggbb oder r,g,b (je 0 bis 255).</extracomment>
        <translation>Colore dell’area destra: #rrggbb o r,g,b (ciascuno da 0 a 255).</translation>
    </message>
    <message>
        <source>kOptionColour</source>
        <extracomment>Farbe beider Flächen: #rrggbb oder r,g,b (je 0 bis 255).</extracomment>
        <translation>Colore di entrambe le aree: #rrggbb o r,g,b (ciascuno da 0 a 255).</translation>
    </message>
    <message>
        <source>kOptionLeftTemperature</source>
        <extracomment>Farbtemperatur der linken Fläche in Kelvin, 1000 bis 10000.</extracomment>
        <translation>Temperatura di colore dell’area sinistra in kelvin, da 1000 a 10000.</translation>
    </message>
    <message>
        <source>kOptionRightTemperature</source>
        <extracomment>Farbtemperatur der rechten Fläche in Kelvin, 1000 bis 10000.</extracomment>
        <translation>Temperatura di colore dell’area destra in kelvin, da 1000 a 10000.</translation>
    </message>
    <message>
        <source>kOptionTemperature</source>
        <extracomment>Farbtemperatur beider Flächen in Kelvin, 1000 bis 10000.</extracomment>
        <translation>Temperatura di colore di entrambe le aree in kelvin, da 1000 a 10000.</translation>
    </message>
    <message>
        <source>kOptionDivider</source>
        <extracomment>Position der Trennlinie, 0 (ganz links) bis 8000 (ganz rechts).</extracomment>
        <translation>Posizione della linea di separazione, da 0 (tutto a sinistra) a 8000 (tutto a destra).</translation>
    </message>
    <message>
        <source>kOptionHideControls</source>
        <extracomment>Startet mit ausgeblendeten Bedienelementen.</extracomment>
        <translation>Si avvia con i comandi nascosti.</translation>
    </message>
    <message>
        <source>kOptionScreen</source>
        <extracomment>Bildschirm für das Fenster: sein Name oder seine Nummer im Menü „Bildschirm“, ab 1.</extracomment>
        <translation>Schermo della finestra: il suo nome o il suo numero nel menu «Schermo», da 1.</translation>
    </message>
    <message>
        <source>kOptionValueColour</source>
        <extracomment>FARBE</extracomment>
        <translation>COLORE</translation>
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
        <translation>NOME|N</translation>
    </message>
    <message>
        <source>kOptionInvalid</source>
        <extracomment>Ungültiger Wert „%2“ für --%1; erlaubt: %3</extracomment>
        <translation>Valore «%2» non valido per --%1; ammesso: %3</translation>
    </message>
    <message>
        <source>kOptionAcceptsColour</source>
        <extracomment>#rrggbb oder r,g,b mit Werten von 0 bis 255</extracomment>
        <translation>#rrggbb o r,g,b con valori da 0 a 255</translation>
    </message>
    <message>
        <source>kOptionAcceptsNumber</source>
        <extracomment>eine ganze Zahl von %1 bis %2</extracomment>
        <translation>un numero intero da %1 a %2</translation>
    </message>
    <message>
        <source>kOptionAcceptsScreen</source>
        <extracomment>ein Bildschirmname oder eine Nummer ab 1</extracomment>
        <translation>un nome di schermo o un numero da 1</translation>
    </message>
    <message>
        <source>kOptionUnexpected</source>
        <extracomment>Unerwartetes Argument „%1“; „lumivar --help“ zeigt die Optionen.</extracomment>
        <translation>Argomento inatteso «%1»; «lumivar --help» mostra le opzioni.</translation>
    </message>
    <message>
        <source>kSzeneVideokonferenz</source>
        <extracomment>Videokonferenz (a built-in scene: a warm key light and a dimmer fill light)</extracomment>
        <translation>Videochiamata</translation>
    </message>
    <message>
        <source>kOptionScene</source>
        <extracomment>Wählt eine Szene aus dem Menü „Szenen“, vor den anderen Lichtoptionen.</extracomment>
        <translation>Sceglie una scena dal menu «Scene», prima delle altre opzioni della luce.</translation>
    </message>
    <message>
        <source>kOptionValueScene</source>
        <extracomment>NAME</extracomment>
        <translation>NOME</translation>
    </message>
    <message>
        <source>kOptionAcceptsScene</source>
        <extracomment>der Name einer Szene im Menü „Szenen“: %1 (%1 is the list of names, each in double quotes)</extracomment>
        <translation>il nome di una scena del menu «Scene»: %1</translation>
    </message>
    <message>
        <source>kWindowKeepAwake</source>
        <extracomment>Bildschirm wach halten</extracomment>
        <translation>Mantieni lo schermo acceso</translation>
    </message>
    <message>
        <source>kWachHaltenGrund</source>
        <extracomment>Lumivar leuchtet</extracomment>
        <translation>Lumivar è in uso come luce</translation>
    </message>
    <message>
        <source>kWindowCameraOn</source>
        <extracomment>Mit der Kamera einschalten (menu item: the light comes on while another program uses a camera)</extracomment>
        <translation>Accendi con la fotocamera</translation>
    </message>
    <message>
        <source>kWindowOffAfter</source>
        <extracomment>Ausschalten nach (submenu: the light goes off after the time chosen in it)</extracomment>
        <translation>Spegni dopo</translation>
    </message>
    <message>
        <source>kMinuten</source>
        <extracomment>%1 Minuten (an item of &quot;Ausschalten nach&quot;; %1 is 15, 30, 60 or 120)</extracomment>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <source>kNie</source>
        <extracomment>Nie (an item of &quot;Ausschalten nach&quot;: the light stays on)</extracomment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>kWindowFullBrightness</source>
        <extracomment>Volle Bildschirmhelligkeit (menu item: the screen&apos;s backlight at its maximum while lit)</extracomment>
        <translation>Luminosità massima dello schermo</translation>
    </message>
    <message>
        <source>kOptionOffAfter</source>
        <extracomment>Schaltet das Licht nach so vielen Minuten aus, von jetzt an gezählt (0.5 sind 30 Sekunden); 0 lässt es an.</extracomment>
        <translation>Spegne la luce dopo questo numero di minuti, contati da adesso (0.5 sono 30 secondi); 0 la lascia accesa.</translation>
    </message>
    <message>
        <source>kOptionValueMinutes</source>
        <extracomment>MINUTEN</extracomment>
        <translation>MINUTI</translation>
    </message>
    <message>
        <source>kOptionAcceptsMinutes</source>
        <extracomment>eine Zahl von %1 bis %2, auch mit Dezimalpunkt</extracomment>
        <translation>un numero da %1 a %2, anche con il punto decimale</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>kNoUpdateMessage</source>
        <extracomment>Es ist keine neuere Version verfügbar.</extracomment>
        <translation>Non è disponibile una versione più recente.</translation>
    </message>
    <message>
        <source>kUpdateButtonCaption</source>
        <extracomment>Aktualisieren</extracomment>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>kUpdateMessage1</source>
        <extracomment>Es ist eine neuere Version (</extracomment>
        <translation>È disponibile una versione più recente (</translation>
    </message>
    <message>
        <source>kUpdateMessage2</source>
        <extracomment>) verfügbar; Ihre aktuelle Version ist</extracomment>
        <translation>); la versione in uso è la </translation>
    </message>
    <message>
        <source>kFehlgeschlagen</source>
        <extracomment>Die Suche nach Updates ist fehlgeschlagen.</extracomment>
        <translation>La ricerca di aggiornamenti non è riuscita.</translation>
    </message>
    <message>
        <source>kGrundZeitlimit</source>
        <extracomment>Der Server hat nicht rechtzeitig geantwortet.</extracomment>
        <translation>Il server non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>kGrundKeineVerbindung</source>
        <extracomment>Keine Verbindung zum Server.</extracomment>
        <translation>Nessuna connessione al server.</translation>
    </message>
    <message>
        <source>kGrundZertifikat</source>
        <extracomment>Dem Zertifikat des Servers wird nicht vertraut.</extracomment>
        <translation>Il certificato del server non è attendibile.</translation>
    </message>
    <message>
        <source>kGrundAntwort</source>
        <extracomment>Die Antwort des Servers war unvollständig oder zu groß.</extracomment>
        <translation>La risposta del server era incompleta o troppo grande.</translation>
    </message>
    <message>
        <source>kGrundStatus</source>
        <extracomment>Der Server antwortete mit dem Status %1.</extracomment>
        <translation>Il server ha risposto con lo stato %1.</translation>
    </message>
    <message>
        <source>kGrundModul</source>
        <extracomment>Ein Teil von Lumivar fehlt oder ist beschädigt. Installieren Sie Lumivar neu.</extracomment>
        <translation>Una parte di Lumivar manca o è danneggiata. Reinstalla Lumivar.</translation>
    </message>
</context>
</TS>
