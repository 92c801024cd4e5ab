<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>App</name>
    <message>
        <source>kFileMenu</source>
        <extracomment>Datei</extracomment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>kFileQuit</source>
        <extracomment>Beenden</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>kWindowMenu</source>
        <extracomment>Fenster</extracomment>
        <translation>Janela</translation>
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
        <translation>Trazer tudo para a frente</translation>
    </message>
    <message>
        <source>kHelpMenu</source>
        <extracomment>Hilfe</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>kHelpUpdate</source>
        <extracomment>Nach Updates suchen</extracomment>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>kLabelLinks</source>
        <extracomment>Links</extracomment>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>kLabelRechts</source>
        <extracomment>Rechts</extracomment>
        <translation>Direita</translation>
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
        <translation>Pressione a barra de espaço para mostrar ou ocultar os controles</translation>
    </message>
    <message>
        <source>kTooltipSpacer</source>
        <extracomment>Mit dem Regler verschieben Sie die Trennlinie zwischen den beiden Flächen.</extracomment>
        <translation>Use este controle para mover a linha divisória entre as duas áreas.</translation>
    </message>
    <message>
        <source>kTooltipWeißfeld</source>
        <extracomment>Weiß</extracomment>
        <translation>Branco</translation>
    </message>
    <message>
        <source>kTooltipSpektrum</source>
        <extracomment>Farbe auswählen</extracomment>
        <translation>Escolher uma cor</translation>
    </message>
    <message>
        <source>kLichtBeschreibung</source>
        <extracomment>Zwei Lichtflächen nebeneinander. Ein Klick blendet die Bedienelemente ein oder aus.</extracomment>
        <translation>Duas áreas de luz lado a lado. Um clique mostra ou oculta os controles.</translation>
    </message>
    <message>
        <source>kAppAbout</source>
        <extracomment>Über Lumivar</extracomment>
        <translation>Sobre o Lumivar</translation>
    </message>
    <message>
        <source>kAboutTitle</source>
        <extracomment>Über Lumivar</extracomment>
        <translation>Sobre o Lumivar</translation>
    </message>
    <message>
        <source>kAboutDescription</source>
        <extracomment>Monitore als regelbare Lichtquelle nutzen</extracomment>
        <translation>Use o monitor como fonte de luz ajustável</translation>
    </message>
    <message>
        <source>kAboutVersion</source>
        <extracomment>Version %1 (%1 is the version number, &quot;1.1.0b&quot;)</extracomment>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>kFileQuitShortcut</source>
        <extracomment>Cmd+Q (macOS), Strg+Q (Windows), Ctrl+Q (Linux); an empty translation leaves Quit without one</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>kNameRot</source>
        <extracomment>Rot (the red slider, spoken; its caption may be a letter)</extracomment>
        <translation>Vermelho</translation>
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
        <translation>Temperatura de cor</translation>
    </message>
    <message>
        <source>kNameTrennlinie</source>
        <extracomment>Trennlinie (the divider slider, spoken)</extracomment>
        <translation>Linha divisória</translation>
    </message>
    <message>
        <source>kNameFarbspektrum</source>
        <extracomment>Farbspektrum (the hue strip, spoken; its value is the hue in degrees)</extracomment>
        <translation>Espectro de cores</translation>
    </message>
    <message>
        <source>kWeißfeldBeschreibung</source>
        <extracomment>Stellt Rot, Grün und Blau auf 255. (what pressing a white square does, spoken)</extracomment>
        <translation>Define vermelho, verde e azul como 255.</translation>
    </message>
    <message>
        <source>kSzenenMenu</source>
        <extracomment>Szenen</extracomment>
        <translation>Cenas</translation>
    </message>
    <message>
        <source>kSzeneSpeichern</source>
        <extracomment>Aktuelles Licht speichern…</extracomment>
        <translation>Salvar a luz atual…</translation>
    </message>
    <message>
        <source>kSzeneLöschen</source>
        <extracomment>Szene löschen</extracomment>
        <translation>Excluir cena</translation>
    </message>
    <message>
        <source>kHeller</source>
        <extracomment>Heller (menu item: both light areas one step brighter)</extracomment>
        <translation>Mais claro</translation>
    </message>
    <message>
        <source>kDunkler</source>
        <extracomment>Dunkler (menu item: both light areas one step dimmer)</extracomment>
        <translation>Mais escuro</translation>
    </message>
    <message>
        <source>kWärmer</source>
        <extracomment>Wärmer (menu item: both light areas 100 K warmer)</extracomment>
        <translation>Mais quente</translation>
    </message>
    <message>
        <source>kKühler</source>
        <extracomment>Kühler (menu item: both light areas 100 K cooler)</extracomment>
        <translation>Mais frio</translation>
    </message>
    <message>
        <source>kSzeneNameFrage</source>
        <extracomment>Name der Szene:</extracomment>
        <translation>Nome da cena:</translation>
    </message>
    <message>
        <source>kSzeneErsetzenFrage</source>
        <extracomment>Es gibt schon eine Szene „%1“. Soll sie ersetzt werden?</extracomment>
        <translation>Já existe uma cena “%1”. Substituí-la?</translation>
    </message>
    <message>
        <source>kSzeneErsetzen</source>
        <extracomment>Ersetzen</extracomment>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>kSzeneLöschenFrage</source>
        <extracomment>Die Szene „%1“ löschen?</extracomment>
        <translation>Excluir a cena “%1”?</translation>
    </message>
    <message>
        <source>kSzeneLöschenKnopf</source>
        <extracomment>Löschen</extracomment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>kSzeneEingebaut</source>
        <extracomment>„%1“ ist eine mitgelieferte Szene. Bitte wählen Sie einen anderen Namen.</extracomment>
        <translation>“%1” é uma cena incluída. Escolha outro nome.</translation>
    </message>
    <message>
        <source>kSzenenVoll</source>
        <extracomment>Es können höchstens %1 eigene Szenen gespeichert werden. Löschen Sie zuerst eine andere. (%1 is 100)</extracomment>
        <translation>É possível salvar no máximo %1 cenas próprias. Exclua uma delas primeiro.</translation>
    </message>
    <message>
        <source>kSzenenNichtGespeichert</source>
        <extracomment>Die Szenen konnten nicht gespeichert werden (%1). (%1 is the reason, in English)</extracomment>
        <translation>Não foi possível salvar as cenas (%1).</translation>
    </message>
    <message>
        <source>kSzeneKerzenlicht</source>
        <extracomment>Kerzenlicht (a built-in scene: white light of 1900 K)</extracomment>
        <translation>Luz de vela</translation>
    </message>
    <message>
        <source>kSzeneGlühlampe</source>
        <extracomment>Glühlampe (a built-in scene: white light of 2700 K)</extracomment>
        <translation>Lâmpada incandescente</translation>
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
        <translation>Luz do dia</translation>
    </message>
    <message>
        <source>kSzeneBedeckterHimmel</source>
        <extracomment>Bedeckter Himmel (a built-in scene: white light of 6500 K)</extracomment>
        <translation>Céu nublado</translation>
    </message>
    <message>
        <source>kWindowScreen</source>
        <extracomment>Bildschirm</extracomment>
        <translation>Tela</translation>
    </message>
    <message>
        <source>kCommandLineDescription</source>
        <extracomment>Macht den Bildschirm zu einer einstellbaren Lichtquelle. Die Optionen stellen das Licht für diesen Start ein, wie es die Regler tun; beim Beenden wird es gespeichert. Läuft Lumivar schon, übernimmt das laufende Fenster die Optionen.</extracomment>
        <translation>Transforma a tela em uma fonte de luz ajustável. As opções ajustam a luz para esta execução como os controles deslizantes; ela é salva ao sair. Se o Lumivar já estiver aberto, a janela dele recebe as opções.</translation>
    </message>
    <message>
        <source>kOptionHelp</source>
        <extracomment>Zeigt diese Hilfe an.</extracomment>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>kOptionVersion</source>
        <extracomment>Zeigt die Version an.</extracomment>
        <translation>Mostra a versão.</translation>
    </message>
    <message>
        <source>kOptionLeft</source>
        <extracomment>Farbe der linken Fläche: #rrggbb oder r,g,b (je 0 bis 255).</extracomment>
        <translation>Cor da área esquerda: #rrggbb ou r,g,b (cada um de 0 a 255).</translation>
    </message>
    <message>
        <source>kOptionRight</source>
        <extracomment>Farbe der rechten Fläche: #rrggbb oder r,g,b (je 0 bis 255).</extracomment>
        <translation>Cor da área direita: #rrggbb ou r,g,b (cada um de 0 a 255).</translation>
    </message>
    <message>
        <source>kOptionColour</source>
        <extracomment>Farbe beider Flächen: #rrggbb oder r,g,b (je 0 bis 255).</extracomment>
        <translation>Cor das duas áreas: #rrggbb ou r,g,b (cada um de 0 a 255).</translation>
    </message>
    <message>
        <source>kOptionLeftTemperature</source>
        <extracomment>Farbtemperatur der linken Fläche in Kelvin, 1000 bis 10000.</extracomment>
        <translation>Temperatura de cor da área esquerda em kelvin, de 1000 a 10000.</translation>
    </message>
    <message>
        <source>kOptionRightTemperature</source>
        <extracomment>Farbtemperatur der rechten Fläche in Kelvin, 1000 bis 10000.</extracomment>
        <translation>Temperatura de cor da área direita em kelvin, de 1000 a 10000.</translation>
    </message>
    <message>
        <source>kOptionTemperature</source>
        <extracomment>Farbtemperatur beider Flächen in Kelvin, 1000 bis 10000.</extracomment>
        <translation>Temperatura de cor das duas áreas em kelvin, de 1000 a 10000.</translation>
    </message>
    <message>
        <source>kOptionDivider</source>
        <extracomment>Position der Trennlinie, 0 (ganz links) bis 8000 (ganz rechts).</extracomment>
        <translation>Posição da linha divisória, de 0 (totalmente à esquerda) a 8000 (totalmente à direita).</translation>
    </message>
    <message>
        <source>kOptionHideControls</source>
        <extracomment>Startet mit ausgeblendeten Bedienelementen.</extracomment>
        <translation>Inicia com os controles ocultos.</translation>
    </message>
    <message>
        <source>kOptionScreen</source>
        <extracomment>Bildschirm für das Fenster: sein Name oder seine Nummer im Menü „Bildschirm“, ab 1.</extracomment>
        <translation>Tela da janela: o nome ou o número dela no menu “Tela”, a partir de 1.</translation>
    </message>
    <message>
        <source>kOptionValueColour</source>
        <extracomment>FARBE</extracomment>
        <translation>COR</translation>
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
        <extracomment>Ungültiger Wert %2 für --%1; erlaubt: %3 (%2 is the value, already quoted)</extracomment>
        <translation>Valor %2 inválido para --%1; aceito: %3</translation>
    </message>
    <message>
        <source>kOptionAcceptsColour</source>
        <extracomment>#rrggbb oder r,g,b mit Werten von 0 bis 255</extracomment>
        <translation>#rrggbb ou r,g,b com valores de 0 a 255</translation>
    </message>
    <message>
        <source>kOptionAcceptsNumber</source>
        <extracomment>eine ganze Zahl von %1 bis %2</extracomment>
        <translation>um número inteiro de %1 a %2</translation>
    </message>
    <message>
        <source>kOptionAcceptsScreen</source>
        <extracomment>ein Bildschirmname oder eine Nummer ab 1</extracomment>
        <translation>um nome de tela ou um número a partir de 1</translation>
    </message>
    <message>
        <source>kOptionUnexpected</source>
        <extracomment>Unerwartetes Argument %1. (%1 is the argument, already quoted; kOptionHint follows)</extracomment>
        <translation>Argumento inesperado %1.</translation>
    </message>
    <message>
        <source>kSzeneVideokonferenz</source>
        <extracomment>Videokonferenz (a built-in scene: a warm key light and a dimmer fill light)</extracomment>
        <translation>Videochamada</translation>
    </message>
    <message>
        <source>kOptionScene</source>
        <extracomment>Wählt eine Szene aus dem Menü „Szenen“ oder nach ihrem Namen für Skripte (etwa daylight), vor den anderen Lichtoptionen. (daylight stays as it is: it is the same in every language)</extracomment>
        <translation>Escolhe uma cena do menu “Cenas”, ou pelo nome dela para scripts (como daylight), antes das outras opções de luz.</translation>
    </message>
    <message>
        <source>kOptionValueScene</source>
        <extracomment>NAME</extracomment>
        <translation>NOME</translation>
    </message>
    <message>
        <source>kOptionAcceptsScene</source>
        <extracomment>der Name einer Szene im Menü „Szenen“ oder ein Name für Skripte: %1 (%1 is the list of names, each already quoted)</extracomment>
        <translation>o nome de uma cena do menu “Cenas” ou um nome para scripts: %1</translation>
    </message>
    <message>
        <source>kWindowKeepAwake</source>
        <extracomment>Bildschirm wach halten</extracomment>
        <translation>Manter a tela ligada</translation>
    </message>
    <message>
        <source>kWachHaltenGrund</source>
        <extracomment>Lumivar leuchtet</extracomment>
        <translation>O Lumivar está sendo usado como luz</translation>
    </message>
    <message>
        <source>kOptionBrighter</source>
        <extracomment>Beide Flächen eine Stufe heller, wie „Heller“ im Menü „Szenen“.</extracomment>
        <translation>As duas áreas um passo mais claras, como “Mais claro” no menu “Cenas”.</translation>
    </message>
    <message>
        <source>kOptionDimmer</source>
        <extracomment>Beide Flächen eine Stufe dunkler, wie „Dunkler“ im Menü „Szenen“.</extracomment>
        <translation>As duas áreas um passo mais escuras, como “Mais escuro” no menu “Cenas”.</translation>
    </message>
    <message>
        <source>kOptionWarmer</source>
        <extracomment>Beide Flächen 100 K wärmer, wie „Wärmer“ im Menü „Szenen“.</extracomment>
        <translation>As duas áreas 100 K mais quentes, como “Mais quente” no menu “Cenas”.</translation>
    </message>
    <message>
        <source>kOptionCooler</source>
        <extracomment>Beide Flächen 100 K kühler, wie „Kühler“ im Menü „Szenen“.</extracomment>
        <translation>As duas áreas 100 K mais frias, como “Mais frio” no menu “Cenas”.</translation>
    </message>
    <message>
        <source>kOptionToggle</source>
        <extracomment>Blendet die Bedienelemente aus oder ein, wie die Leertaste.</extracomment>
        <translation>Oculta ou mostra os controles, como a barra de espaço.</translation>
    </message>
    <message>
        <source>kOptionShow</source>
        <extracomment>Zeigt das Fenster und holt es nach vorn.</extracomment>
        <translation>Mostra a janela e a traz para a frente.</translation>
    </message>
    <message>
        <source>kOptionOff</source>
        <extracomment>Schaltet das Licht aus: Das Randlicht geht aus, das Fenster wird minimiert. Läuft Lumivar nicht, geschieht nichts.</extracomment>
        <translation>Apaga a luz: a luz de borda se apaga e a janela é minimizada. Não faz nada se o Lumivar não estiver aberto.</translation>
    </message>
    <message>
        <source>kOptionQuit</source>
        <extracomment>Beendet das laufende Lumivar. Läuft keines, geschieht nichts.</extracomment>
        <translation>Fecha o Lumivar aberto. Não faz nada se nenhum estiver aberto.</translation>
    </message>
    <message>
        <source>kWindowCameraOn</source>
        <extracomment>Mit der Kamera einschalten (menu item: the light comes on while another program uses a camera)</extracomment>
        <translation>Ligar com a câmera</translation>
    </message>
    <message>
        <source>kWindowOffAfter</source>
        <extracomment>Ausschalten nach (submenu: the light goes off after the time chosen in it)</extracomment>
        <translation>Desligar após</translation>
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
        <translation>Brilho máximo da tela</translation>
    </message>
    <message>
        <source>kOptionOffAfter</source>
        <extracomment>Schaltet das Licht nach so vielen Minuten aus, von jetzt an gezählt (0.5 sind 30 Sekunden); 0 lässt es an.</extracomment>
        <translation>Desliga a luz após esse número de minutos, contados a partir de agora (0.5 são 30 segundos); 0 a mantém ligada.</translation>
    </message>
    <message>
        <source>kOptionValueMinutes</source>
        <extracomment>MINUTEN</extracomment>
        <translation>MINUTOS</translation>
    </message>
    <message>
        <source>kWindowEdgeLight</source>
        <extracomment>Randlicht (a band of light along the screen&apos;s edges; the Window menu&apos;s item that turns it on)</extracomment>
        <translation>Luz de borda</translation>
    </message>
    <message>
        <source>kEdgeLightSettings</source>
        <extracomment>Randlicht einstellen (the submenu with the edge light&apos;s width and edges)</extracomment>
        <translation>Ajustar a luz de borda</translation>
    </message>
    <message>
        <source>kEdgeLightWidth</source>
        <extracomment>Breite: %1 % (%1 is the edge light&apos;s width in percent of the screen&apos;s shorter side)</extracomment>
        <translation>Largura: %1 %</translation>
    </message>
    <message>
        <source>kEdgeLightWider</source>
        <extracomment>Breiter (menu item: the edge light one step wider)</extracomment>
        <translation>Mais larga</translation>
    </message>
    <message>
        <source>kEdgeLightNarrower</source>
        <extracomment>Schmaler (menu item: the edge light one step narrower)</extracomment>
        <translation>Mais estreita</translation>
    </message>
    <message>
        <source>kEdgeLightAllEdges</source>
        <extracomment>An allen vier Rändern (menu item: the band along all four edges of the screen)</extracomment>
        <translation>Nas quatro bordas</translation>
    </message>
    <message>
        <source>kEdgeLightSides</source>
        <extracomment>Nur an den Seiten (menu item: the band along the left and right edges only)</extracomment>
        <translation>Só nas laterais</translation>
    </message>
    <message>
        <source>kEdgeLightKeepClear</source>
        <extracomment>Fenster vom Randlicht fernhalten (menu item: maximised windows stay inside the band)</extracomment>
        <translation>Manter as janelas fora da luz de borda</translation>
    </message>
    <message>
        <source>kEdgeLightWayland</source>
        <extracomment>Unter Wayland kann Lumivar kein Fenster über den anderen halten, daher gibt es hier kein Randlicht. Starten Sie Lumivar unter XWayland, um es zu nutzen: QT_QPA_PLATFORM=xcb lumivar</extracomment>
        <translation>No Wayland, o Lumivar não consegue manter uma janela acima das outras, por isso aqui não há luz de borda. Inicie o Lumivar no XWayland para usá-la: QT_QPA_PLATFORM=xcb lumivar</translation>
    </message>
    <message>
        <source>kOptionEdgeLight</source>
        <extracomment>Schaltet das Randlicht ein, einen Lichtrahmen um den Bildschirm des Fensters.</extracomment>
        <translation>Liga a luz de borda, uma moldura de luz ao redor da tela da janela.</translation>
    </message>
    <message>
        <source>kOptionNoEdgeLight</source>
        <extracomment>Schaltet das Randlicht aus.</extracomment>
        <translation>Desliga a luz de borda.</translation>
    </message>
    <message>
        <source>kOptionEdgeWidth</source>
        <extracomment>Breite des Randlichts in Prozent der kürzeren Bildschirmseite, 2 bis 25.</extracomment>
        <translation>Largura da luz de borda em porcentagem do lado menor da tela, de 2 a 25.</translation>
    </message>
    <message>
        <source>kOptionEdgeSides</source>
        <extracomment>Ränder des Randlichts: all (alle vier) oder sides (nur links und rechts). (all and sides are the option&apos;s values; leave them as they are)</extracomment>
        <translation>Bordas da luz de borda: all (as quatro) ou sides (só esquerda e direita).</translation>
    </message>
    <message>
        <source>kOptionEdgeKeepClear</source>
        <extracomment>Hält maximierte Fenster aus dem Band des Randlichts heraus (X11).</extracomment>
        <translation>Mantém as janelas maximizadas fora da faixa da luz de borda (X11).</translation>
    </message>
    <message>
        <source>kOptionNoEdgeKeepClear</source>
        <extracomment>Lässt maximierte Fenster wieder bis an den Bildschirmrand.</extracomment>
        <translation>Deixa as janelas maximizadas chegarem de novo à borda da tela.</translation>
    </message>
    <message>
        <source>kOptionValuePercent</source>
        <extracomment>PROZENT</extracomment>
        <translation>PORCENTAGEM</translation>
    </message>
    <message>
        <source>kAnführung</source>
        <extracomment>„%1“ (how a message quotes a name, a value or a command; %1 is the quoted text)</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>kOptionUnknown</source>
        <extracomment>Unbekannte Option %1. (%1 is the option as given, already quoted)</extracomment>
        <translation>Opção desconhecida %1.</translation>
    </message>
    <message>
        <source>kOptionMissingValue</source>
        <extracomment>Nach %1 fehlt ein Wert. (%1 is the option, already quoted)</extracomment>
        <translation>Falta um valor depois de %1.</translation>
    </message>
    <message>
        <source>kOptionTakesNoValue</source>
        <extracomment>%1 nimmt keinen Wert. (%1 is the option, already quoted, given with &quot;=value&quot;)</extracomment>
        <translation>%1 não aceita valor.</translation>
    </message>
    <message>
        <source>kOptionHint</source>
        <extracomment>%1 zeigt die Optionen. (the line after a mistyped command line; %1 is &apos;lumivar --help&apos;, already quoted)</extracomment>
        <translation>%1 mostra as opções.</translation>
    </message>
    <message>
        <source>kMeldungNichtÜbernommen</source>
        <extracomment>Lumivar läuft schon, hat die Optionen aber nicht übernommen (%1). (%1 is the reason)</extracomment>
        <translation>O Lumivar já está aberto, mas não aceitou as opções (%1).</translation>
    </message>
    <message>
        <source>kMeldungKeinBildschirm</source>
        <extracomment>Es gibt keinen Bildschirm %1; das Fenster kommt auf den Hauptbildschirm. (%1 is the name or number given, already quoted)</extracomment>
        <translation>Não há tela %1; a janela vai para a tela principal.</translation>
    </message>
    <message>
        <source>kMeldungKeineSzene</source>
        <extracomment>Es gibt keine Szene %1; das Licht bleibt, wie es ist. (%1 is the name, already quoted)</extracomment>
        <translation>Não há cena %1; a luz fica como está.</translation>
    </message>
    <message>
        <source>kMeldungNichtWach</source>
        <extracomment>Der Bildschirm kann nicht wach gehalten werden (%1); Lumivar läuft ohne das weiter.</extracomment>
        <translation>Não é possível manter a tela acesa (%1); o Lumivar continua sem isso.</translation>
    </message>
    <message>
        <source>kMeldungKeineAnzeige</source>
        <extracomment>Kein Bildschirm lässt sich öffnen: %1 (%1 is one of the next four reasons)</extracomment>
        <translation>Não é possível abrir uma tela: %1</translation>
    </message>
    <message>
        <source>kGrundKeineAnzeigeGesetzt</source>
        <extracomment>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</extracomment>
        <translation>nem DISPLAY nem WAYLAND_DISPLAY está definido</translation>
    </message>
    <message>
        <source>kGrundKeineAnzeigeAntwortet</source>
        <extracomment>keine Anzeige antwortet (%1, %2) (each %n is &quot;DISPLAY=:0&quot; or the next text)</extracomment>
        <translation>nenhuma tela responde (%1, %2)</translation>
    </message>
    <message>
        <source>kGrundNichtGesetzt</source>
        <extracomment>%1 ist nicht gesetzt (%1 is DISPLAY or WAYLAND_DISPLAY)</extracomment>
        <translation>%1 não está definido</translation>
    </message>
    <message>
        <source>kGrundMitPlattform</source>
        <extracomment>mit QT_QPA_PLATFORM=%1 (follows the reason; %1 is the platform asked for)</extracomment>
        <translation>com QT_QPA_PLATFORM=%1</translation>
    </message>
    <message>
        <source>kMeldungEinstellungenUnlesbar</source>
        <extracomment>Die Einstellungen %1 lassen sich nicht lesen (%2); es gelten die Voreinstellungen, und nichts wird gespeichert, damit die Datei bleibt, wie sie ist. (%1 is the file)</extracomment>
        <translation>Não é possível ler as configurações %1 (%2); valem os valores padrão e nada é salvo, para que o arquivo fique como está.</translation>
    </message>
    <message>
        <source>kMeldungEinstellungsordner</source>
        <extracomment>Der Ordner %1 für die Einstellungen lässt sich nicht anlegen; sie sind nicht gespeichert.</extracomment>
        <translation>Não é possível criar a pasta de configurações %1; as configurações não foram salvas.</translation>
    </message>
    <message>
        <source>kMeldungEinstellungenNichtGespeichert</source>
        <extracomment>Die Einstellungen %1 lassen sich nicht speichern (%2); die bisherige Datei bleibt.</extracomment>
        <translation>Não é possível salvar as configurações %1 (%2); o arquivo anterior é mantido.</translation>
    </message>
    <message>
        <source>kMeldungSzenenUnlesbar</source>
        <extracomment>Die Szenen %1 lassen sich nicht lesen (%2); die Datei bleibt, wie sie ist.</extracomment>
        <translation>Não é possível ler as cenas %1 (%2); o arquivo fica como está.</translation>
    </message>
    <message>
        <source>kMeldungSzeneÜbersprungen</source>
        <extracomment>%1: %2; übersprungen (%1 is the scenes file, %2 the line and its fault, in English)</extracomment>
        <translation>%1: %2; ignorada</translation>
    </message>
    <message>
        <source>kMeldungSzenenNichtGespeichert</source>
        <extracomment>Die Szenen %1 lassen sich nicht speichern (%2).</extracomment>
        <translation>Não é possível salvar as cenas %1 (%2).</translation>
    </message>
    <message>
        <source>kWachHaltenNichtMöglich</source>
        <extracomment>Dieser Desktop hält den Bildschirm für Lumivar nicht wach.</extracomment>
        <translation>Esta área de trabalho não mantém a tela acesa para o Lumivar.</translation>
    </message>
    <message>
        <source>kMeldungWeitereÜbersprungen</source>
        <extracomment>%1: %2 weitere beschädigte Zeilen übersprungen (%1 is the scenes file, %2 a number)</extracomment>
        <translation>%1: mais %2 linhas danificadas ignoradas</translation>
    </message>
    <message>
        <source>kMeldungSzenenÜberGrenze</source>
        <extracomment>%1: %2 Szenen nach den ersten %3 übersprungen (%1 is the scenes file, %3 is 100)</extracomment>
        <translation>%1: %2 cenas depois das primeiras %3 ignoradas</translation>
    </message>
    <message>
        <source>kMeldungAndereEinstellungen</source>
        <extracomment>Lumivar läuft in dieser Sitzung schon mit den Einstellungen %1; beenden Sie es, um Lumivar mit %2 zu starten. (%1 and %2 are preferences files, already quoted)</extracomment>
        <translation>O Lumivar já está em execução nesta sessão com as configurações %1; encerre-o para iniciar o Lumivar com %2.</translation>
    </message>
    <message>
        <source>kMeldungGleichNochmal</source>
        <extracomment>Lumivar startet gerade oder wird beendet; versuchen Sie es gleich noch einmal.</extracomment>
        <translation>O Lumivar está iniciando ou encerrando; tente novamente em instantes.</translation>
    </message>
    <message>
        <source>kMeldungOhneKanal</source>
        <extracomment>Spätere Starts erreichen dieses Lumivar nicht (%1); es läuft für sich allein. (%1 is the reason, in English)</extracomment>
        <translation>Inícios posteriores não conseguem alcançar este Lumivar (%1); ele funciona sozinho.</translation>
    </message>
    <message>
        <source>kOptionAcceptsEdges</source>
        <extracomment>all oder sides (all and sides are the option&apos;s values; leave them as they are)</extracomment>
        <translation>Luz de borda</translation>
    </message>
    <message>
        <source>kLichtAn</source>
        <extracomment>Licht an (the tray icon&apos;s menu item: shows the light)</extracomment>
        <translation>Acender a luz</translation>
    </message>
    <message>
        <source>kOptionAcceptsMinutes</source>
        <extracomment>eine Zahl von %1 bis %2, auch mit Dezimalpunkt</extracomment>
        <translation>um número de %1 a %2, também com ponto decimal</translation>
    </message>
    <message>
        <source>kMeldungKameras</source>
        <extracomment>Die Kameras lassen sich nicht beobachten (%1); das Licht folgt ihnen nicht. (%1 is the reason)</extracomment>
        <translation>Não é possível observar as câmeras (%1); a luz não as acompanha.</translation>
    </message>
    <message>
        <source>kMeldungHelligkeit</source>
        <extracomment>Die Helligkeit des Bildschirms %1 lässt sich nicht einstellen (%2); sie bleibt, wie sie ist. (%1 is the screen&apos;s name, already quoted; %2 the reason)</extracomment>
        <translation>Não é possível ajustar o brilho da tela %1 (%2); ele fica como está.</translation>
    </message>
    <message>
        <source>kMeldungHelligkeitNichtZurück</source>
        <extracomment>Die Helligkeit von %1 ist nicht wieder auf %2 (%3); der nächste Start versucht es noch einmal. (%1 is a backlight&apos;s name, already quoted, or DDC/CI for a monitor; %2 the level)</extracomment>
        <translation>O brilho de %1 não voltou a %2 (%3); o próximo início tentará de novo.</translation>
    </message>
    <message>
        <source>kMeldungHelligkeitNichtGemerkt</source>
        <extracomment>Die Helligkeit von vorher lässt sich nicht in %1 festhalten (%2); nach einem Absturz bleibt der Bildschirm hell. (%1 is the file, already quoted)</extracomment>
        <translation>Não é possível guardar o brilho de antes em %1 (%2); após uma falha a tela fica clara.</translation>
    </message>
    <message>
        <source>kMeldungHelligkeitUnlesbar</source>
        <extracomment>Die Helligkeit von vorher in %1 lässt sich nicht lesen (%2); die Datei bleibt, wie sie ist. (%1 is the file, already quoted)</extracomment>
        <translation>Não é possível ler o brilho de antes em %1 (%2); o arquivo fica como está.</translation>
    </message>
    <message>
        <source>kWindowTrayIcon</source>
        <extracomment>Im Infobereich anzeigen (Window menu item: Lumivar shows an icon in the desktop&apos;s system tray)</extracomment>
        <translation>Mostrar na área de notificação</translation>
    </message>
    <message>
        <source>kLichtAus</source>
        <extracomment>Licht aus (the tray icon&apos;s menu item: the edge light off, the window minimised)</extracomment>
        <translation>Apagar a luz</translation>
    </message>
    <message>
        <source>kMessung</source>
        <extracomment>%1 K, Duv %2, %3 % (an area&apos;s measured light, for its tooltip: %1 is the correlated colour temperature in kelvin, %2 the signed distance from the white of that temperature, +0,004 towards green, -0,004 towards magenta, %3 the brightness in percent of the screen&apos;s white)</extracomment>
        <translation>%1 K, Duv %2, %3 %</translation>
    </message>
    <message>
        <source>kKeinWeiß</source>
        <extracomment>kein Weiß (an area&apos;s measured light when it is black or too coloured to be a white)</extracomment>
        <translation>não é branco</translation>
    </message>
    <message>
        <source>kSzenenEchtesWeiß</source>
        <extracomment>Echtes Weiß bei dieser Temperatur (menu item: each area&apos;s red, green and blue set so that its light is the white of its temperature)</extracomment>
        <translation>Branco real nesta temperatura</translation>
    </message>
    <message>
        <source>kOptionTrueWhite</source>
        <extracomment>Stellt Rot, Grün und Blau jeder Fläche so ein, dass ihr Licht das Weiß ihrer Farbtemperatur ist, so hell es geht.</extracomment>
        <translation>Ajusta o vermelho, o verde e o azul de cada área para que sua luz seja o branco de sua temperatura de cor, o mais clara possível.</translation>
    </message>
    <message>
        <source>kOptionStatus</source>
        <extracomment>Gibt das Licht beider Flächen (Farbtemperatur, Duv, Helligkeit), ob es an ist, das Randlicht und die Szene aus: vom laufenden Lumivar oder, läuft keines, wie es gespeichert ist.</extracomment>
        <translation>Mostra a luz das duas áreas (temperatura de cor, Duv, brilho), se está acesa, a luz de borda e a cena: do Lumivar em execução ou, se nenhum estiver em execução, como está salva.</translation>
    </message>
    <message>
        <source>kStatusLinks</source>
        <extracomment>Links: %1 (a line of --status; %1 is the left area&apos;s measured light)</extracomment>
        <translation>Esquerda: %1</translation>
    </message>
    <message>
        <source>kStatusRechts</source>
        <extracomment>Rechts: %1 (a line of --status; %1 is the right area&apos;s measured light)</extracomment>
        <translation>Direita: %1</translation>
    </message>
    <message>
        <source>kStatusLicht</source>
        <extracomment>Licht: %1 (a line of --status; %1 is kStatusAn or kStatusAus)</extracomment>
        <translation>Luz: %1</translation>
    </message>
    <message>
        <source>kStatusRandlicht</source>
        <extracomment>Randlicht: %1 (a line of --status; %1 is kStatusAn or kStatusAus)</extracomment>
        <translation>Luz de borda: %1</translation>
    </message>
    <message>
        <source>kStatusSzene</source>
        <extracomment>Szene: %1 (a line of --status; %1 is the scene&apos;s name as the Szenen menu shows it, or kStatusKeineSzene)</extracomment>
        <translation>Cena: %1</translation>
    </message>
    <message>
        <source>kStatusAn</source>
        <extracomment>an (in a line of --status: the light or the edge light is on)</extracomment>
        <translation>acesa</translation>
    </message>
    <message>
        <source>kStatusAus</source>
        <extracomment>aus (in a line of --status: the light or the edge light is off)</extracomment>
        <translation>apagada</translation>
    </message>
    <message>
        <source>kStatusKeineSzene</source>
        <extracomment>keine (in the Szene line of --status: the light is no scene, or changed since one was chosen)</extracomment>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>kEdgeLightWindowScreen</source>
        <extracomment>Bildschirm des Fensters (item of &quot;Randlicht einstellen&quot;: the band is on the main window&apos;s screen)</extracomment>
        <translation>Tela da janela</translation>
    </message>
    <message>
        <source>kEdgeLightAllScreens</source>
        <extracomment>Alle Bildschirme (item of &quot;Randlicht einstellen&quot;: a band on every connected screen)</extracomment>
        <translation>Todas as telas</translation>
    </message>
    <message>
        <source>kMeldungKeinRandlichtBildschirm</source>
        <extracomment>Es gibt keinen Bildschirm %1 für das Randlicht; es gibt: %2. (%1 is the name or number given, already quoted; %2 lists the connected screens&apos; names, each with its number)</extracomment>
        <translation>Não há nenhuma tela %1 para a luz de borda; há: %2.</translation>
    </message>
    <message>
        <source>kOptionEdgeScreens</source>
        <extracomment>Bildschirme mit Randlicht: window (der des Fensters), all (alle) oder Namen oder Nummern wie im Menü „Bildschirm“, durch Kommas getrennt. (window and all stay as they are)</extracomment>
        <translation>Telas com luz de borda: window (a da janela), all (todas) ou nomes ou números como no menu “Tela”, separados por vírgulas.</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>kNoUpdateMessage</source>
        <extracomment>Es ist keine neuere Version verfügbar.</extracomment>
        <translation>Não há uma versão mais recente.</translation>
    </message>
    <message>
        <source>kUpdateButtonCaption</source>
        <extracomment>Aktualisieren</extracomment>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>kUpdateMessage1</source>
        <extracomment>Es ist eine neuere Version (</extracomment>
        <translation>Há uma versão mais recente (</translation>
    </message>
    <message>
        <source>kUpdateMessage2</source>
        <extracomment>) verfügbar; Ihre aktuelle Version ist</extracomment>
        <translation>) disponível; sua versão atual é a </translation>
    </message>
    <message>
        <source>kFehlgeschlagen</source>
        <extracomment>Die Suche nach Updates ist fehlgeschlagen.</extracomment>
        <translation>A busca por atualizações falhou.</translation>
    </message>
    <message>
        <source>kGrundZeitlimit</source>
        <extracomment>Der Server hat nicht rechtzeitig geantwortet.</extracomment>
        <translation>O servidor não respondeu a tempo.</translation>
    </message>
    <message>
        <source>kGrundKeineVerbindung</source>
        <extracomment>Keine Verbindung zum Server.</extracomment>
        <translation>Sem conexão com o servidor.</translation>
    </message>
    <message>
        <source>kGrundZertifikat</source>
        <extracomment>Dem Zertifikat des Servers wird nicht vertraut.</extracomment>
        <translation>O certificado do servidor não é confiável.</translation>
    </message>
    <message>
        <source>kGrundAntwort</source>
        <extracomment>Die Antwort des Servers war unvollständig oder zu groß.</extracomment>
        <translation>A resposta do servidor estava incompleta ou era grande demais.</translation>
    </message>
    <message>
        <source>kGrundStatus</source>
        <extracomment>Der Server antwortete mit dem Status %1.</extracomment>
        <translation>O servidor respondeu com o status %1.</translation>
    </message>
    <message>
        <source>kGrundWeiterleitung</source>
        <extracomment>Der Server leitete die Anfrage weiter, wohin Lumivar nicht folgt (nur https-Adressen, höchstens fünf Weiterleitungen).</extracomment>
        <translation>O servidor redirecionou a solicitação para um destino que o Lumivar não segue (apenas endereços https, no máximo cinco redirecionamentos).</translation>
    </message>
    <message>
        <source>kGrundModul</source>
        <extracomment>Ein Teil von Lumivar fehlt oder ist beschädigt. Installieren Sie Lumivar neu.</extracomment>
        <translation>Uma parte do Lumivar está faltando ou danificada. Reinstale o Lumivar.</translation>
    </message>
</context>
</TS>
