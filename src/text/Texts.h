// SPDX-License-Identifier: MIT
#pragma once
// The program's user-visible texts by key. Each constant resolves its key ("App.kLabelRot")
// through the localisation lookup at every use and falls back to its default text; the
// defaults are German, except three items of the Window menu. The names are marked for lupdate,
// which gathers them into the translation template; the comment above each is the default text
// a translator sees.
#include <QCoreApplication>
#include <QString>

struct TextConstant {
    const char* owner;
    const char* name;
    const char* defaultText; // UTF-8

    QString key() const;
    QString defaultString() const { return QString::fromUtf8(defaultText); }
    // The text in language (empty: the user's language).
    QString operator()(const QString& language = QString()) const;
};

namespace AppText {
//: Datei
inline constexpr TextConstant kFileMenu{"App", QT_TRANSLATE_NOOP("App", "kFileMenu"), "Datei"};
//: Beenden
inline constexpr TextConstant kFileQuit{"App", QT_TRANSLATE_NOOP("App", "kFileQuit"), "Beenden"};
//: Fenster
inline constexpr TextConstant kWindowMenu{"App", QT_TRANSLATE_NOOP("App", "kWindowMenu"),
                                          "Fenster"};
//: Minimize
inline constexpr TextConstant kWindowMinimize{"App", QT_TRANSLATE_NOOP("App", "kWindowMinimize"),
                                              "Minimize"};
//: Zoom
inline constexpr TextConstant kWindowZoom{"App", QT_TRANSLATE_NOOP("App", "kWindowZoom"), "Zoom"};
//: Bring all to front
inline constexpr TextConstant kWindowBringAllToFront{
    "App", QT_TRANSLATE_NOOP("App", "kWindowBringAllToFront"), "Bring all to front"};
//: Bildschirm
inline constexpr TextConstant kWindowScreen{"App", QT_TRANSLATE_NOOP("App", "kWindowScreen"),
                                            "Bildschirm"};
//: Bildschirm wach halten
inline constexpr TextConstant kWindowKeepAwake{"App", QT_TRANSLATE_NOOP("App", "kWindowKeepAwake"),
                                               "Bildschirm wach halten"};
//: Lumivar leuchtet
inline constexpr TextConstant kWachHaltenGrund{"App", QT_TRANSLATE_NOOP("App", "kWachHaltenGrund"),
                                               "Lumivar leuchtet"};
// The light on and off by itself: with the camera, after a time, and at full brightness.
//: Mit der Kamera einschalten (menu item: the light comes on while another program uses a camera)
inline constexpr TextConstant kWindowCameraOn{"App", QT_TRANSLATE_NOOP("App", "kWindowCameraOn"),
                                              "Mit der Kamera einschalten"};
//: Ausschalten nach (submenu: the light goes off after the time chosen in it)
inline constexpr TextConstant kWindowOffAfter{"App", QT_TRANSLATE_NOOP("App", "kWindowOffAfter"),
                                              "Ausschalten nach"};
//: %1 Minuten (an item of "Ausschalten nach"; %1 is 15, 30, 60 or 120)
inline constexpr TextConstant kMinuten{"App", QT_TRANSLATE_NOOP("App", "kMinuten"), "%1 Minuten"};
//: Nie (an item of "Ausschalten nach": the light stays on)
inline constexpr TextConstant kNie{"App", QT_TRANSLATE_NOOP("App", "kNie"), "Nie"};
//: Volle Bildschirmhelligkeit (menu item: the screen's backlight at its maximum while lit)
inline constexpr TextConstant kWindowFullBrightness{
    "App", QT_TRANSLATE_NOOP("App", "kWindowFullBrightness"), "Volle Bildschirmhelligkeit"};
//: Hilfe
inline constexpr TextConstant kHelpMenu{"App", QT_TRANSLATE_NOOP("App", "kHelpMenu"), "Hilfe"};
//: Nach Updates suchen
inline constexpr TextConstant kHelpUpdate{"App", QT_TRANSLATE_NOOP("App", "kHelpUpdate"),
                                          "Nach Updates suchen"};
//: Links
inline constexpr TextConstant kLabelLinks{"App", QT_TRANSLATE_NOOP("App", "kLabelLinks"), "Links"};
//: Rechts
inline constexpr TextConstant kLabelRechts{"App", QT_TRANSLATE_NOOP("App", "kLabelRechts"),
                                           "Rechts"};
//: Rot
inline constexpr TextConstant kLabelRot{"App", QT_TRANSLATE_NOOP("App", "kLabelRot"), "Rot"};
//: Grün
inline constexpr TextConstant kLabelGrün{"App", QT_TRANSLATE_NOOP("App", "kLabelGrün"), "Grün"};
//: Blau
inline constexpr TextConstant kLabelBlau{"App", QT_TRANSLATE_NOOP("App", "kLabelBlau"), "Blau"};
//: Farbtemperatur
inline constexpr TextConstant kLabelFarbtemperatur{
    "App", QT_TRANSLATE_NOOP("App", "kLabelFarbtemperatur"), "Farbtemperatur"};
//: Drücken Sie die Leertaste, um die Bedienelemente ein- oder auszublenden
inline constexpr TextConstant kLabelAusblenden{
    "App", QT_TRANSLATE_NOOP("App", "kLabelAusblenden"),
    "Drücken Sie die Leertaste, um die Bedienelemente ein- oder auszublenden"};
//: Mit dem Regler verschieben Sie die Trennlinie zwischen den beiden Flächen.
inline constexpr TextConstant kTooltipSpacer{
    "App", QT_TRANSLATE_NOOP("App", "kTooltipSpacer"),
    "Mit dem Regler verschieben Sie die Trennlinie zwischen den beiden Flächen."};
//: Weiß
inline constexpr TextConstant kTooltipWeißfeld{"App", QT_TRANSLATE_NOOP("App", "kTooltipWeißfeld"),
                                               "Weiß"};
//: Farbe auswählen
inline constexpr TextConstant kTooltipSpektrum{"App", QT_TRANSLATE_NOOP("App", "kTooltipSpektrum"),
                                               "Farbe auswählen"};
//: Zwei Lichtflächen nebeneinander. Ein Klick blendet die Bedienelemente ein oder aus.
inline constexpr TextConstant kLichtBeschreibung{
    "App", QT_TRANSLATE_NOOP("App", "kLichtBeschreibung"),
    "Zwei Lichtflächen nebeneinander. Ein Klick blendet die Bedienelemente ein oder aus."};

//: Über Lumivar
inline constexpr TextConstant kAppAbout{"App", QT_TRANSLATE_NOOP("App", "kAppAbout"),
                                        "Über Lumivar"};
//: Über Lumivar
inline constexpr TextConstant kAboutTitle{"App", QT_TRANSLATE_NOOP("App", "kAboutTitle"),
                                          "Über Lumivar"};
//: Monitore als regelbare Lichtquelle nutzen
inline constexpr TextConstant kAboutDescription{"App",
                                                QT_TRANSLATE_NOOP("App", "kAboutDescription"),
                                                "Monitore als regelbare Lichtquelle nutzen"};
//: Version %1 (%1 is the version number, "1.1.0b")
inline constexpr TextConstant kAboutVersion{"App", QT_TRANSLATE_NOOP("App", "kAboutVersion"),
                                            "Version %1"};

// What a screen reader calls the controls whose captions may be short.
//: Rot (the red slider, spoken; its caption may be a letter)
inline constexpr TextConstant kNameRot{"App", QT_TRANSLATE_NOOP("App", "kNameRot"), "Rot"};
//: Grün (the green slider, spoken; its caption may be a letter)
inline constexpr TextConstant kNameGrün{"App", QT_TRANSLATE_NOOP("App", "kNameGrün"), "Grün"};
//: Blau (the blue slider, spoken; its caption may be a letter)
inline constexpr TextConstant kNameBlau{"App", QT_TRANSLATE_NOOP("App", "kNameBlau"), "Blau"};
//: Farbtemperatur (the temperature slider, spoken; its caption may be short)
inline constexpr TextConstant kNameFarbtemperatur{
    "App", QT_TRANSLATE_NOOP("App", "kNameFarbtemperatur"), "Farbtemperatur"};
//: Trennlinie (the divider slider, spoken)
inline constexpr TextConstant kNameTrennlinie{"App", QT_TRANSLATE_NOOP("App", "kNameTrennlinie"),
                                              "Trennlinie"};
//: Farbspektrum (the hue strip, spoken; its value is the hue in degrees)
inline constexpr TextConstant kNameFarbspektrum{
    "App", QT_TRANSLATE_NOOP("App", "kNameFarbspektrum"), "Farbspektrum"};
//: Stellt Rot, Grün und Blau auf 255. (what pressing a white square does, spoken)
inline constexpr TextConstant kWeißfeldBeschreibung{
    "App", QT_TRANSLATE_NOOP("App", "kWeißfeldBeschreibung"), "Stellt Rot, Grün und Blau auf 255."};

// The Szenen menu and its questions; %1 stands for a scene's name or a number.
//: Szenen
inline constexpr TextConstant kSzenenMenu{"App", QT_TRANSLATE_NOOP("App", "kSzenenMenu"), "Szenen"};
//: Aktuelles Licht speichern…
inline constexpr TextConstant kSzeneSpeichern{"App", QT_TRANSLATE_NOOP("App", "kSzeneSpeichern"),
                                              "Aktuelles Licht speichern…"};
//: Szene löschen
inline constexpr TextConstant kSzeneLöschen{"App", QT_TRANSLATE_NOOP("App", "kSzeneLöschen"),
                                            "Szene löschen"};
//: Heller (menu item: both light areas one step brighter)
inline constexpr TextConstant kHeller{"App", QT_TRANSLATE_NOOP("App", "kHeller"), "Heller"};
//: Dunkler (menu item: both light areas one step dimmer)
inline constexpr TextConstant kDunkler{"App", QT_TRANSLATE_NOOP("App", "kDunkler"), "Dunkler"};
//: Wärmer (menu item: both light areas 100 K warmer)
inline constexpr TextConstant kWärmer{"App", QT_TRANSLATE_NOOP("App", "kWärmer"), "Wärmer"};
//: Kühler (menu item: both light areas 100 K cooler)
inline constexpr TextConstant kKühler{"App", QT_TRANSLATE_NOOP("App", "kKühler"), "Kühler"};
//: Name der Szene:
inline constexpr TextConstant kSzeneNameFrage{"App", QT_TRANSLATE_NOOP("App", "kSzeneNameFrage"),
                                              "Name der Szene:"};
//: Es gibt schon eine Szene „%1“. Soll sie ersetzt werden?
inline constexpr TextConstant kSzeneErsetzenFrage{
    "App", QT_TRANSLATE_NOOP("App", "kSzeneErsetzenFrage"),
    "Es gibt schon eine Szene „%1“. Soll sie ersetzt werden?"};
//: Ersetzen
inline constexpr TextConstant kSzeneErsetzen{"App", QT_TRANSLATE_NOOP("App", "kSzeneErsetzen"),
                                             "Ersetzen"};
//: Die Szene „%1“ löschen?
inline constexpr TextConstant kSzeneLöschenFrage{
    "App", QT_TRANSLATE_NOOP("App", "kSzeneLöschenFrage"), "Die Szene „%1“ löschen?"};
//: Löschen
inline constexpr TextConstant kSzeneLöschenKnopf{
    "App", QT_TRANSLATE_NOOP("App", "kSzeneLöschenKnopf"), "Löschen"};
//: „%1“ ist eine mitgelieferte Szene. Bitte wählen Sie einen anderen Namen.
inline constexpr TextConstant kSzeneEingebaut{
    "App", QT_TRANSLATE_NOOP("App", "kSzeneEingebaut"),
    "„%1“ ist eine mitgelieferte Szene. Bitte wählen Sie einen anderen Namen."};
//: Es können höchstens %1 eigene Szenen gespeichert werden. Löschen Sie zuerst eine andere. (%1 is
//: 100)
inline constexpr TextConstant kSzenenVoll{
    "App", QT_TRANSLATE_NOOP("App", "kSzenenVoll"),
    "Es können höchstens %1 eigene Szenen gespeichert werden. Löschen Sie zuerst eine andere."};
//: Die Szenen konnten nicht gespeichert werden (%1). (%1 is the reason, in English)
inline constexpr TextConstant kSzenenNichtGespeichert{
    "App", QT_TRANSLATE_NOOP("App", "kSzenenNichtGespeichert"),
    "Die Szenen konnten nicht gespeichert werden (%1)."};

// The built-in scenes' names.
//: Kerzenlicht (a built-in scene: white light of 1900 K)
inline constexpr TextConstant kSzeneKerzenlicht{
    "App", QT_TRANSLATE_NOOP("App", "kSzeneKerzenlicht"), "Kerzenlicht"};
//: Glühlampe (a built-in scene: white light of 2700 K)
inline constexpr TextConstant kSzeneGlühlampe{"App", QT_TRANSLATE_NOOP("App", "kSzeneGlühlampe"),
                                              "Glühlampe"};
//: Halogen (a built-in scene: white light of 3200 K, as from a halogen lamp)
inline constexpr TextConstant kSzeneHalogen{"App", QT_TRANSLATE_NOOP("App", "kSzeneHalogen"),
                                            "Halogen"};
//: Neutral (a built-in scene: white light of 4000 K)
inline constexpr TextConstant kSzeneNeutral{"App", QT_TRANSLATE_NOOP("App", "kSzeneNeutral"),
                                            "Neutral"};
//: Tageslicht (a built-in scene: white light of 5600 K)
inline constexpr TextConstant kSzeneTageslicht{"App", QT_TRANSLATE_NOOP("App", "kSzeneTageslicht"),
                                               "Tageslicht"};
//: Bedeckter Himmel (a built-in scene: white light of 6500 K)
inline constexpr TextConstant kSzeneBedeckterHimmel{
    "App", QT_TRANSLATE_NOOP("App", "kSzeneBedeckterHimmel"), "Bedeckter Himmel"};
//: Videokonferenz (a built-in scene: a warm key light and a dimmer fill light)
inline constexpr TextConstant kSzeneVideokonferenz{
    "App", QT_TRANSLATE_NOOP("App", "kSzeneVideokonferenz"), "Videokonferenz"};
// The command line's help and error texts.
//: Macht den Bildschirm zu einer einstellbaren Lichtquelle. Die Optionen stellen das Licht für
//: diesen Start ein, wie es die Regler tun; beim Beenden wird es gespeichert. Läuft Lumivar schon,
//: übernimmt das laufende Fenster die Optionen.
inline constexpr TextConstant kCommandLineDescription{
    "App", QT_TRANSLATE_NOOP("App", "kCommandLineDescription"),
    "Macht den Bildschirm zu einer einstellbaren Lichtquelle. Die Optionen stellen das Licht für "
    "diesen Start ein, wie es die Regler tun; beim Beenden wird es gespeichert. Läuft Lumivar "
    "schon, übernimmt das laufende Fenster die Optionen."};
//: Zeigt diese Hilfe an.
inline constexpr TextConstant kOptionHelp{"App", QT_TRANSLATE_NOOP("App", "kOptionHelp"),
                                          "Zeigt diese Hilfe an."};
//: Zeigt die Version an.
inline constexpr TextConstant kOptionVersion{"App", QT_TRANSLATE_NOOP("App", "kOptionVersion"),
                                             "Zeigt die Version an."};
//: Farbe der linken Fläche: #rrggbb oder r,g,b (je 0 bis 255).
inline constexpr TextConstant kOptionLeft{"App", QT_TRANSLATE_NOOP("App", "kOptionLeft"),
                                          "Farbe der linken Fläche: #rrggbb oder r,g,b (je 0 bis "
                                          "255)."};
//: Farbe der rechten Fläche: #rrggbb oder r,g,b (je 0 bis 255).
inline constexpr TextConstant kOptionRight{"App", QT_TRANSLATE_NOOP("App", "kOptionRight"),
                                           "Farbe der rechten Fläche: #rrggbb oder r,g,b (je 0 "
                                           "bis 255)."};
//: Farbe beider Flächen: #rrggbb oder r,g,b (je 0 bis 255).
inline constexpr TextConstant kOptionColour{"App", QT_TRANSLATE_NOOP("App", "kOptionColour"),
                                            "Farbe beider Flächen: #rrggbb oder r,g,b (je 0 bis "
                                            "255)."};
//: Farbtemperatur der linken Fläche in Kelvin, 1000 bis 10000.
inline constexpr TextConstant kOptionLeftTemperature{
    "App", QT_TRANSLATE_NOOP("App", "kOptionLeftTemperature"),
    "Farbtemperatur der linken Fläche in Kelvin, 1000 bis 10000."};
//: Farbtemperatur der rechten Fläche in Kelvin, 1000 bis 10000.
inline constexpr TextConstant kOptionRightTemperature{
    "App", QT_TRANSLATE_NOOP("App", "kOptionRightTemperature"),
    "Farbtemperatur der rechten Fläche in Kelvin, 1000 bis 10000."};
//: Farbtemperatur beider Flächen in Kelvin, 1000 bis 10000.
inline constexpr TextConstant kOptionTemperature{
    "App", QT_TRANSLATE_NOOP("App", "kOptionTemperature"),
    "Farbtemperatur beider Flächen in Kelvin, 1000 bis 10000."};
//: Position der Trennlinie, 0 (ganz links) bis 8000 (ganz rechts).
inline constexpr TextConstant kOptionDivider{
    "App", QT_TRANSLATE_NOOP("App", "kOptionDivider"),
    "Position der Trennlinie, 0 (ganz links) bis 8000 (ganz rechts)."};
//: Startet mit ausgeblendeten Bedienelementen.
inline constexpr TextConstant kOptionHideControls{"App",
                                                  QT_TRANSLATE_NOOP("App", "kOptionHideControls"),
                                                  "Startet mit ausgeblendeten Bedienelementen."};
//: Bildschirm für das Fenster: sein Name oder seine Nummer im Menü „Bildschirm“, ab 1.
inline constexpr TextConstant kOptionScreen{
    "App", QT_TRANSLATE_NOOP("App", "kOptionScreen"),
    "Bildschirm für das Fenster: sein Name oder seine Nummer im Menü „Bildschirm“, ab 1."};
//: Wählt eine Szene aus dem Menü „Szenen“ oder nach ihrem Namen für Skripte (etwa daylight), vor
//: den anderen Lichtoptionen. (daylight stays as it is: it is the same in every language)
inline constexpr TextConstant kOptionScene{
    "App", QT_TRANSLATE_NOOP("App", "kOptionScene"),
    "Wählt eine Szene aus dem Menü „Szenen“ oder nach ihrem Namen für Skripte (etwa daylight), "
    "vor den anderen Lichtoptionen."};
//: Schaltet das Licht nach so vielen Minuten aus, von jetzt an gezählt (0.5 sind 30 Sekunden); 0
//: lässt es an.
inline constexpr TextConstant kOptionOffAfter{
    "App", QT_TRANSLATE_NOOP("App", "kOptionOffAfter"),
    "Schaltet das Licht nach so vielen Minuten aus, von jetzt an gezählt (0.5 sind 30 Sekunden); "
    "0 lässt es an."};
//: MINUTEN
inline constexpr TextConstant kOptionValueMinutes{
    "App", QT_TRANSLATE_NOOP("App", "kOptionValueMinutes"), "MINUTEN"};
//: eine Zahl von %1 bis %2, auch mit Dezimalpunkt
inline constexpr TextConstant kOptionAcceptsMinutes{
    "App", QT_TRANSLATE_NOOP("App", "kOptionAcceptsMinutes"),
    "eine Zahl von %1 bis %2, auch mit Dezimalpunkt"};
//: FARBE
inline constexpr TextConstant kOptionValueColour{
    "App", QT_TRANSLATE_NOOP("App", "kOptionValueColour"), "FARBE"};
//: K
inline constexpr TextConstant kOptionValueKelvin{
    "App", QT_TRANSLATE_NOOP("App", "kOptionValueKelvin"), "K"};
//: N
inline constexpr TextConstant kOptionValueNumber{
    "App", QT_TRANSLATE_NOOP("App", "kOptionValueNumber"), "N"};
//: NAME|N
inline constexpr TextConstant kOptionValueScreen{
    "App", QT_TRANSLATE_NOOP("App", "kOptionValueScreen"), "NAME|N"};
//: NAME
inline constexpr TextConstant kOptionValueScene{
    "App", QT_TRANSLATE_NOOP("App", "kOptionValueScene"), "NAME"};
//: Ungültiger Wert %2 für --%1; erlaubt: %3 (%2 is the value, already quoted)
inline constexpr TextConstant kOptionInvalid{"App", QT_TRANSLATE_NOOP("App", "kOptionInvalid"),
                                             "Ungültiger Wert %2 für --%1; erlaubt: %3"};
//: #rrggbb oder r,g,b mit Werten von 0 bis 255
inline constexpr TextConstant kOptionAcceptsColour{"App",
                                                   QT_TRANSLATE_NOOP("App", "kOptionAcceptsColour"),
                                                   "#rrggbb oder r,g,b mit Werten von 0 bis 255"};
//: eine ganze Zahl von %1 bis %2
inline constexpr TextConstant kOptionAcceptsNumber{
    "App", QT_TRANSLATE_NOOP("App", "kOptionAcceptsNumber"), "eine ganze Zahl von %1 bis %2"};
//: ein Bildschirmname oder eine Nummer ab 1
inline constexpr TextConstant kOptionAcceptsScreen{"App",
                                                   QT_TRANSLATE_NOOP("App", "kOptionAcceptsScreen"),
                                                   "ein Bildschirmname oder eine Nummer ab 1"};
//: der Name einer Szene im Menü „Szenen“ oder ein Name für Skripte: %1 (%1 is the list of names,
//: each already quoted)
inline constexpr TextConstant kOptionAcceptsScene{
    "App", QT_TRANSLATE_NOOP("App", "kOptionAcceptsScene"),
    "der Name einer Szene im Menü „Szenen“ oder ein Name für Skripte: %1"};
//: Unerwartetes Argument %1. (%1 is the argument, already quoted; kOptionHint follows)
inline constexpr TextConstant kOptionUnexpected{
    "App", QT_TRANSLATE_NOOP("App", "kOptionUnexpected"), "Unerwartetes Argument %1."};

// The lines on stderr, each after "lumivar: ". A name or value in them is quoted with
// kAnführung, so each language quotes one way throughout; a reason in brackets is the system's
// or the desktop's own, in English.
//: „%1“ (how a message quotes a name, a value or a command; %1 is the quoted text)
inline constexpr TextConstant kAnführung{"App", QT_TRANSLATE_NOOP("App", "kAnführung"), "„%1“"};
//: Unbekannte Option %1. (%1 is the option as given, already quoted)
inline constexpr TextConstant kOptionUnknown{"App", QT_TRANSLATE_NOOP("App", "kOptionUnknown"),
                                             "Unbekannte Option %1."};
//: Nach %1 fehlt ein Wert. (%1 is the option, already quoted)
inline constexpr TextConstant kOptionMissingValue{
    "App", QT_TRANSLATE_NOOP("App", "kOptionMissingValue"), "Nach %1 fehlt ein Wert."};
//: %1 nimmt keinen Wert. (%1 is the option, already quoted, given with "=value")
inline constexpr TextConstant kOptionTakesNoValue{
    "App", QT_TRANSLATE_NOOP("App", "kOptionTakesNoValue"), "%1 nimmt keinen Wert."};
//: %1 zeigt die Optionen. (the line after a mistyped command line; %1 is 'lumivar --help',
//: already quoted)
inline constexpr TextConstant kOptionHint{"App", QT_TRANSLATE_NOOP("App", "kOptionHint"),
                                          "%1 zeigt die Optionen."};
//: Lumivar läuft schon, hat die Optionen aber nicht übernommen (%1). (%1 is the reason)
inline constexpr TextConstant kMeldungNichtÜbernommen{
    "App", QT_TRANSLATE_NOOP("App", "kMeldungNichtÜbernommen"),
    "Lumivar läuft schon, hat die Optionen aber nicht übernommen (%1)."};
//: Es gibt keinen Bildschirm %1; das Fenster kommt auf den Hauptbildschirm. (%1 is the name or
//: number given, already quoted)
inline constexpr TextConstant kMeldungKeinBildschirm{
    "App", QT_TRANSLATE_NOOP("App", "kMeldungKeinBildschirm"),
    "Es gibt keinen Bildschirm %1; das Fenster kommt auf den Hauptbildschirm."};
//: Es gibt keine Szene %1; das Licht bleibt, wie es ist. (%1 is the name, already quoted)
inline constexpr TextConstant kMeldungKeineSzene{
    "App", QT_TRANSLATE_NOOP("App", "kMeldungKeineSzene"),
    "Es gibt keine Szene %1; das Licht bleibt, wie es ist."};
//: Der Bildschirm kann nicht wach gehalten werden (%1); Lumivar läuft ohne das weiter.
inline constexpr TextConstant kMeldungNichtWach{
    "App", QT_TRANSLATE_NOOP("App", "kMeldungNichtWach"),
    "Der Bildschirm kann nicht wach gehalten werden (%1); Lumivar läuft ohne das weiter."};
//: Kein Bildschirm lässt sich öffnen: %1 (%1 is one of the next four reasons)
inline constexpr TextConstant kMeldungKeineAnzeige{"App",
                                                   QT_TRANSLATE_NOOP("App", "kMeldungKeineAnzeige"),
                                                   "Kein Bildschirm lässt sich öffnen: %1"};
//: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt
inline constexpr TextConstant kGrundKeineAnzeigeGesetzt{
    "App", QT_TRANSLATE_NOOP("App", "kGrundKeineAnzeigeGesetzt"),
    "weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt"};
//: keine Anzeige antwortet (%1, %2) (each %n is "DISPLAY=:0" or the next text)
inline constexpr TextConstant kGrundKeineAnzeigeAntwortet{
    "App", QT_TRANSLATE_NOOP("App", "kGrundKeineAnzeigeAntwortet"),
    "keine Anzeige antwortet (%1, %2)"};
//: %1 ist nicht gesetzt (%1 is DISPLAY or WAYLAND_DISPLAY)
inline constexpr TextConstant kGrundNichtGesetzt{
    "App", QT_TRANSLATE_NOOP("App", "kGrundNichtGesetzt"), "%1 ist nicht gesetzt"};
//: mit QT_QPA_PLATFORM=%1 (follows the reason; %1 is the platform asked for)
inline constexpr TextConstant kGrundMitPlattform{
    "App", QT_TRANSLATE_NOOP("App", "kGrundMitPlattform"), "mit QT_QPA_PLATFORM=%1"};
//: Die Einstellungen %1 lassen sich nicht lesen (%2); es gelten die Voreinstellungen, und nichts
//: wird gespeichert, damit die Datei bleibt, wie sie ist. (%1 is the file)
inline constexpr TextConstant kMeldungEinstellungenUnlesbar{
    "App", QT_TRANSLATE_NOOP("App", "kMeldungEinstellungenUnlesbar"),
    "Die Einstellungen %1 lassen sich nicht lesen (%2); es gelten die Voreinstellungen, und "
    "nichts wird gespeichert, damit die Datei bleibt, wie sie ist."};
//: Der Ordner %1 für die Einstellungen lässt sich nicht anlegen; sie sind nicht gespeichert.
inline constexpr TextConstant kMeldungEinstellungsordner{
    "App", QT_TRANSLATE_NOOP("App", "kMeldungEinstellungsordner"),
    "Der Ordner %1 für die Einstellungen lässt sich nicht anlegen; sie sind nicht gespeichert."};
//: Die Einstellungen %1 lassen sich nicht speichern (%2); die bisherige Datei bleibt.
inline constexpr TextConstant kMeldungEinstellungenNichtGespeichert{
    "App", QT_TRANSLATE_NOOP("App", "kMeldungEinstellungenNichtGespeichert"),
    "Die Einstellungen %1 lassen sich nicht speichern (%2); die bisherige Datei bleibt."};
//: Die Szenen %1 lassen sich nicht lesen (%2); die Datei bleibt, wie sie ist.
inline constexpr TextConstant kMeldungSzenenUnlesbar{
    "App", QT_TRANSLATE_NOOP("App", "kMeldungSzenenUnlesbar"),
    "Die Szenen %1 lassen sich nicht lesen (%2); die Datei bleibt, wie sie ist."};
//: %1: %2; übersprungen (%1 is the scenes file, %2 the line and its fault, in English)
inline constexpr TextConstant kMeldungSzeneÜbersprungen{
    "App", QT_TRANSLATE_NOOP("App", "kMeldungSzeneÜbersprungen"), "%1: %2; übersprungen"};
//: %1: %2 weitere beschädigte Zeilen übersprungen (%1 is the scenes file, %2 a number)
inline constexpr TextConstant kMeldungWeitereÜbersprungen{
    "App", QT_TRANSLATE_NOOP("App", "kMeldungWeitereÜbersprungen"),
    "%1: %2 weitere beschädigte Zeilen übersprungen"};
//: %1: %2 Szenen nach den ersten %3 übersprungen (%1 is the scenes file, %3 is 100)
inline constexpr TextConstant kMeldungSzenenÜberGrenze{
    "App", QT_TRANSLATE_NOOP("App", "kMeldungSzenenÜberGrenze"),
    "%1: %2 Szenen nach den ersten %3 übersprungen"};
//: Die Szenen %1 lassen sich nicht speichern (%2).
inline constexpr TextConstant kMeldungSzenenNichtGespeichert{
    "App", QT_TRANSLATE_NOOP("App", "kMeldungSzenenNichtGespeichert"),
    "Die Szenen %1 lassen sich nicht speichern (%2)."};
//: Lumivar läuft in dieser Sitzung schon mit den Einstellungen %1; beenden Sie es, um Lumivar
//: mit %2 zu starten. (%1 and %2 are preferences files, already quoted)
inline constexpr TextConstant kMeldungAndereEinstellungen{
    "App", QT_TRANSLATE_NOOP("App", "kMeldungAndereEinstellungen"),
    "Lumivar läuft in dieser Sitzung schon mit den Einstellungen %1; beenden Sie es, um Lumivar "
    "mit %2 zu starten."};
//: Lumivar startet gerade oder wird beendet; versuchen Sie es gleich noch einmal.
inline constexpr TextConstant kMeldungGleichNochmal{
    "App", QT_TRANSLATE_NOOP("App", "kMeldungGleichNochmal"),
    "Lumivar startet gerade oder wird beendet; versuchen Sie es gleich noch einmal."};
//: Spätere Starts erreichen dieses Lumivar nicht (%1); es läuft für sich allein. (%1 is the
//: reason, in English)
inline constexpr TextConstant kMeldungOhneKanal{
    "App", QT_TRANSLATE_NOOP("App", "kMeldungOhneKanal"),
    "Spätere Starts erreichen dieses Lumivar nicht (%1); es läuft für sich allein."};

// The light on and off by itself: what cannot be done, for stderr. The reasons are in English.
//: Die Kameras lassen sich nicht beobachten (%1); das Licht folgt ihnen nicht. (%1 is the
//: reason)
inline constexpr TextConstant kMeldungKameras{
    "App", QT_TRANSLATE_NOOP("App", "kMeldungKameras"),
    "Die Kameras lassen sich nicht beobachten (%1); das Licht folgt ihnen nicht."};
//: Die Helligkeit des Bildschirms %1 lässt sich nicht einstellen (%2); sie bleibt, wie sie ist.
//: (%1 is the screen's name, already quoted; %2 the reason)
inline constexpr TextConstant kMeldungHelligkeit{
    "App", QT_TRANSLATE_NOOP("App", "kMeldungHelligkeit"),
    "Die Helligkeit des Bildschirms %1 lässt sich nicht einstellen (%2); sie bleibt, wie sie ist."};
//: Die Helligkeit von %1 ist nicht wieder auf %2 (%3); der nächste Start versucht es noch einmal.
//: (%1 is a backlight's name, already quoted, or DDC/CI for a monitor; %2 the level)
inline constexpr TextConstant kMeldungHelligkeitNichtZurück{
    "App", QT_TRANSLATE_NOOP("App", "kMeldungHelligkeitNichtZurück"),
    "Die Helligkeit von %1 ist nicht wieder auf %2 (%3); der nächste Start versucht es noch "
    "einmal."};
//: Die Helligkeit von vorher lässt sich nicht in %1 festhalten (%2); nach einem Absturz bleibt
//: der Bildschirm hell. (%1 is the file, already quoted)
inline constexpr TextConstant kMeldungHelligkeitNichtGemerkt{
    "App", QT_TRANSLATE_NOOP("App", "kMeldungHelligkeitNichtGemerkt"),
    "Die Helligkeit von vorher lässt sich nicht in %1 festhalten (%2); nach einem Absturz bleibt "
    "der Bildschirm hell."};
//: Die Helligkeit von vorher in %1 lässt sich nicht lesen (%2); die Datei bleibt, wie sie ist.
//: (%1 is the file, already quoted)
inline constexpr TextConstant kMeldungHelligkeitUnlesbar{
    "App", QT_TRANSLATE_NOOP("App", "kMeldungHelligkeitUnlesbar"),
    "Die Helligkeit von vorher in %1 lässt sich nicht lesen (%2); die Datei bleibt, wie sie ist."};

// The Window menu's keep-awake item where nothing on the desktop holds the screen.
//: Dieser Desktop hält den Bildschirm für Lumivar nicht wach.
inline constexpr TextConstant kWachHaltenNichtMöglich{
    "App", QT_TRANSLATE_NOOP("App", "kWachHaltenNichtMöglich"),
    "Dieser Desktop hält den Bildschirm für Lumivar nicht wach."};

// The text quoted as every message of the user's language quotes.
QString Quoted(const QString& text);

// The edge light: its items in the Window menu, its message on Wayland and its options.
//: Randlicht (a band of light along the screen's edges; the Window menu's item that turns it on)
inline constexpr TextConstant kWindowEdgeLight{"App", QT_TRANSLATE_NOOP("App", "kWindowEdgeLight"),
                                               "Randlicht"};
//: Randlicht einstellen (the submenu with the edge light's width and edges)
inline constexpr TextConstant kEdgeLightSettings{
    "App", QT_TRANSLATE_NOOP("App", "kEdgeLightSettings"), "Randlicht einstellen"};
//: Breite: %1 % (%1 is the edge light's width in percent of the screen's shorter side)
inline constexpr TextConstant kEdgeLightWidth{"App", QT_TRANSLATE_NOOP("App", "kEdgeLightWidth"),
                                              "Breite: %1 %"};
//: Breiter (menu item: the edge light one step wider)
inline constexpr TextConstant kEdgeLightWider{"App", QT_TRANSLATE_NOOP("App", "kEdgeLightWider"),
                                              "Breiter"};
//: Schmaler (menu item: the edge light one step narrower)
inline constexpr TextConstant kEdgeLightNarrower{
    "App", QT_TRANSLATE_NOOP("App", "kEdgeLightNarrower"), "Schmaler"};
//: An allen vier Rändern (menu item: the band along all four edges of the screen)
inline constexpr TextConstant kEdgeLightAllEdges{
    "App", QT_TRANSLATE_NOOP("App", "kEdgeLightAllEdges"), "An allen vier Rändern"};
//: Nur an den Seiten (menu item: the band along the left and right edges only)
inline constexpr TextConstant kEdgeLightSides{"App", QT_TRANSLATE_NOOP("App", "kEdgeLightSides"),
                                              "Nur an den Seiten"};
//: Fenster vom Randlicht fernhalten (menu item: maximised windows stay inside the band)
inline constexpr TextConstant kEdgeLightKeepClear{
    "App", QT_TRANSLATE_NOOP("App", "kEdgeLightKeepClear"), "Fenster vom Randlicht fernhalten"};
//: Unter Wayland kann Lumivar kein Fenster über den anderen halten, daher gibt es hier kein
//: Randlicht. Starten Sie Lumivar unter XWayland, um es zu nutzen: QT_QPA_PLATFORM=xcb lumivar
inline constexpr TextConstant kEdgeLightWayland{
    "App", QT_TRANSLATE_NOOP("App", "kEdgeLightWayland"),
    "Unter Wayland kann Lumivar kein Fenster über den anderen halten, daher gibt es hier kein "
    "Randlicht. Starten Sie Lumivar unter XWayland, um es zu nutzen: QT_QPA_PLATFORM=xcb lumivar"};
//: Schaltet das Randlicht ein, einen Lichtrahmen um den Bildschirm des Fensters.
inline constexpr TextConstant kOptionEdgeLight{
    "App", QT_TRANSLATE_NOOP("App", "kOptionEdgeLight"),
    "Schaltet das Randlicht ein, einen Lichtrahmen um den Bildschirm des Fensters."};
//: Schaltet das Randlicht aus.
inline constexpr TextConstant kOptionNoEdgeLight{
    "App", QT_TRANSLATE_NOOP("App", "kOptionNoEdgeLight"), "Schaltet das Randlicht aus."};
//: Breite des Randlichts in Prozent der kürzeren Bildschirmseite, 2 bis 25.
inline constexpr TextConstant kOptionEdgeWidth{
    "App", QT_TRANSLATE_NOOP("App", "kOptionEdgeWidth"),
    "Breite des Randlichts in Prozent der kürzeren Bildschirmseite, 2 bis 25."};
//: Ränder des Randlichts: all (alle vier) oder sides (nur links und rechts). (all and sides are
//: the option's values; leave them as they are)
inline constexpr TextConstant kOptionEdgeSides{
    "App", QT_TRANSLATE_NOOP("App", "kOptionEdgeSides"),
    "Ränder des Randlichts: all (alle vier) oder sides (nur links und rechts)."};
//: Hält maximierte Fenster aus dem Band des Randlichts heraus (X11).
inline constexpr TextConstant kOptionEdgeKeepClear{
    "App", QT_TRANSLATE_NOOP("App", "kOptionEdgeKeepClear"),
    "Hält maximierte Fenster aus dem Band des Randlichts heraus (X11)."};
//: Lässt maximierte Fenster wieder bis an den Bildschirmrand.
inline constexpr TextConstant kOptionNoEdgeKeepClear{
    "App", QT_TRANSLATE_NOOP("App", "kOptionNoEdgeKeepClear"),
    "Lässt maximierte Fenster wieder bis an den Bildschirmrand."};
//: PROZENT
inline constexpr TextConstant kOptionValuePercent{
    "App", QT_TRANSLATE_NOOP("App", "kOptionValuePercent"), "PROZENT"};
//: all oder sides (all and sides are the option's values; leave them as they are)
inline constexpr TextConstant kOptionAcceptsEdges{
    "App", QT_TRANSLATE_NOOP("App", "kOptionAcceptsEdges"), "all oder sides"};

// The commands for a key binding or a script.
//: Beide Flächen eine Stufe heller, wie „Heller“ im Menü „Szenen“.
inline constexpr TextConstant kOptionBrighter{
    "App", QT_TRANSLATE_NOOP("App", "kOptionBrighter"),
    "Beide Flächen eine Stufe heller, wie „Heller“ im Menü „Szenen“."};
//: Beide Flächen eine Stufe dunkler, wie „Dunkler“ im Menü „Szenen“.
inline constexpr TextConstant kOptionDimmer{
    "App", QT_TRANSLATE_NOOP("App", "kOptionDimmer"),
    "Beide Flächen eine Stufe dunkler, wie „Dunkler“ im Menü „Szenen“."};
//: Beide Flächen 100 K wärmer, wie „Wärmer“ im Menü „Szenen“.
inline constexpr TextConstant kOptionWarmer{
    "App", QT_TRANSLATE_NOOP("App", "kOptionWarmer"),
    "Beide Flächen 100 K wärmer, wie „Wärmer“ im Menü „Szenen“."};
//: Beide Flächen 100 K kühler, wie „Kühler“ im Menü „Szenen“.
inline constexpr TextConstant kOptionCooler{
    "App", QT_TRANSLATE_NOOP("App", "kOptionCooler"),
    "Beide Flächen 100 K kühler, wie „Kühler“ im Menü „Szenen“."};
//: Blendet die Bedienelemente aus oder ein, wie die Leertaste.
inline constexpr TextConstant kOptionToggle{
    "App", QT_TRANSLATE_NOOP("App", "kOptionToggle"),
    "Blendet die Bedienelemente aus oder ein, wie die Leertaste."};
//: Zeigt das Fenster und holt es nach vorn.
inline constexpr TextConstant kOptionShow{"App", QT_TRANSLATE_NOOP("App", "kOptionShow"),
                                          "Zeigt das Fenster und holt es nach vorn."};
//: Schaltet das Licht aus: Das Randlicht geht aus, das Fenster wird minimiert. Läuft Lumivar
//: nicht, geschieht nichts.
inline constexpr TextConstant kOptionOff{"App", QT_TRANSLATE_NOOP("App", "kOptionOff"),
                                         "Schaltet das Licht aus: Das Randlicht geht aus, das "
                                         "Fenster wird minimiert. Läuft Lumivar nicht, geschieht "
                                         "nichts."};
//: Beendet das laufende Lumivar. Läuft keines, geschieht nichts.
inline constexpr TextConstant kOptionQuit{
    "App", QT_TRANSLATE_NOOP("App", "kOptionQuit"),
    "Beendet das laufende Lumivar. Läuft keines, geschieht nichts."};

// The status icon in the desktop's tray and its menu.
//: Im Infobereich anzeigen (Window menu item: Lumivar shows an icon in the desktop's system tray)
inline constexpr TextConstant kWindowTrayIcon{"App", QT_TRANSLATE_NOOP("App", "kWindowTrayIcon"),
                                              "Im Infobereich anzeigen"};
//: Licht an (the tray icon's menu item: shows the light)
inline constexpr TextConstant kLichtAn{"App", QT_TRANSLATE_NOOP("App", "kLichtAn"), "Licht an"};
//: Licht aus (the tray icon's menu item: the edge light off, the window minimised)
inline constexpr TextConstant kLichtAus{"App", QT_TRANSLATE_NOOP("App", "kLichtAus"), "Licht aus"};

// The quit shortcut, whose default differs per flavour ("Cmd+Q", "Strg+Q", "Ctrl+Q").
QString kFileQuitShortcut(const QString& defaultText, const QString& language = QString());
// Its key, marked for the translation template.
//: Cmd+Q (macOS), Strg+Q (Windows), Ctrl+Q (Linux); an empty translation leaves Quit without one
inline constexpr const char* kFileQuitShortcutName = QT_TRANSLATE_NOOP("App", "kFileQuitShortcut");
} // namespace AppText

namespace UpdatesText {
//: Es ist keine neuere Version verfügbar.
inline constexpr TextConstant kNoUpdateMessage{"Updates",
                                               QT_TRANSLATE_NOOP("Updates", "kNoUpdateMessage"),
                                               "Es ist keine neuere Version verfügbar."};
//: Aktualisieren
inline constexpr TextConstant kUpdateButtonCaption{
    "Updates", QT_TRANSLATE_NOOP("Updates", "kUpdateButtonCaption"), "Aktualisieren"};
//: Es ist eine neuere Version (
inline constexpr TextConstant kUpdateMessage1{
    "Updates", QT_TRANSLATE_NOOP("Updates", "kUpdateMessage1"), "Es ist eine neuere Version ("};
//: ) verfügbar; Ihre aktuelle Version ist
inline constexpr TextConstant kUpdateMessage2{"Updates",
                                              QT_TRANSLATE_NOOP("Updates", "kUpdateMessage2"),
                                              ") verfügbar; Ihre aktuelle Version ist "};
//: Die Suche nach Updates ist fehlgeschlagen.
inline constexpr TextConstant kFehlgeschlagen{"Updates",
                                              QT_TRANSLATE_NOOP("Updates", "kFehlgeschlagen"),
                                              "Die Suche nach Updates ist fehlgeschlagen."};
//: Der Server hat nicht rechtzeitig geantwortet.
inline constexpr TextConstant kGrundZeitlimit{"Updates",
                                              QT_TRANSLATE_NOOP("Updates", "kGrundZeitlimit"),
                                              "Der Server hat nicht rechtzeitig geantwortet."};
//: Keine Verbindung zum Server.
inline constexpr TextConstant kGrundKeineVerbindung{
    "Updates", QT_TRANSLATE_NOOP("Updates", "kGrundKeineVerbindung"),
    "Keine Verbindung zum Server."};
//: Dem Zertifikat des Servers wird nicht vertraut.
inline constexpr TextConstant kGrundZertifikat{"Updates",
                                               QT_TRANSLATE_NOOP("Updates", "kGrundZertifikat"),
                                               "Dem Zertifikat des Servers wird nicht vertraut."};
//: Die Antwort des Servers war unvollständig oder zu groß.
inline constexpr TextConstant kGrundAntwort{
    "Updates", QT_TRANSLATE_NOOP("Updates", "kGrundAntwort"),
    "Die Antwort des Servers war unvollständig oder zu groß."};
// %1 is the HTTP status, such as 404.
//: Der Server antwortete mit dem Status %1.
inline constexpr TextConstant kGrundStatus{"Updates", QT_TRANSLATE_NOOP("Updates", "kGrundStatus"),
                                           "Der Server antwortete mit dem Status %1."};
// A redirect to an address other than https, or a sixth one in a row.
//: Der Server leitete die Anfrage weiter, wohin Lumivar nicht folgt (nur https-Adressen, höchstens
//: fünf Weiterleitungen).
inline constexpr TextConstant kGrundWeiterleitung{
    "Updates", QT_TRANSLATE_NOOP("Updates", "kGrundWeiterleitung"),
    "Der Server leitete die Anfrage weiter, wohin Lumivar nicht folgt (nur https-Adressen, "
    "höchstens fünf Weiterleitungen)."};
// The part of the program that connects to the server is missing or does not load.
//: Ein Teil von Lumivar fehlt oder ist beschädigt. Installieren Sie Lumivar neu.
inline constexpr TextConstant kGrundModul{
    "Updates", QT_TRANSLATE_NOOP("Updates", "kGrundModul"),
    "Ein Teil von Lumivar fehlt oder ist beschädigt. Installieren Sie Lumivar neu."};
} // namespace UpdatesText

namespace AppText {
// What colour the light really is, and a true white at its temperature.
//: %1 K, Duv %2, %3 % (an area's measured light, for its tooltip: %1 is the correlated colour
//: temperature in kelvin, %2 the signed distance from the white of that temperature, +0,004
//: towards green, -0,004 towards magenta, %3 the brightness in percent of the screen's white)
inline constexpr TextConstant kMessung{"App", QT_TRANSLATE_NOOP("App", "kMessung"),
                                       "%1 K, Duv %2, %3 %"};
//: kein Weiß (an area's measured light when it is black or too coloured to be a white)
inline constexpr TextConstant kKeinWeiß{"App", QT_TRANSLATE_NOOP("App", "kKeinWeiß"), "kein Weiß"};
//: Echtes Weiß bei dieser Temperatur (menu item: each area's red, green and blue set so that its
//: light is the white of its temperature)
inline constexpr TextConstant kSzenenEchtesWeiß{
    "App", QT_TRANSLATE_NOOP("App", "kSzenenEchtesWeiß"), "Echtes Weiß bei dieser Temperatur"};
//: Stellt Rot, Grün und Blau jeder Fläche so ein, dass ihr Licht das Weiß ihrer Farbtemperatur
//: ist, so hell es geht.
inline constexpr TextConstant kOptionTrueWhite{
    "App", QT_TRANSLATE_NOOP("App", "kOptionTrueWhite"),
    "Stellt Rot, Grün und Blau jeder Fläche so ein, dass ihr Licht das Weiß ihrer Farbtemperatur "
    "ist, so hell es geht."};
//: Gibt das Licht beider Flächen (Farbtemperatur, Duv, Helligkeit), ob es an ist, das Randlicht
//: und die Szene aus: vom laufenden Lumivar oder, läuft keines, wie es gespeichert ist.
inline constexpr TextConstant kOptionStatus{
    "App", QT_TRANSLATE_NOOP("App", "kOptionStatus"),
    "Gibt das Licht beider Flächen (Farbtemperatur, Duv, Helligkeit), ob es an ist, das "
    "Randlicht und die Szene aus: vom laufenden Lumivar oder, läuft keines, wie es gespeichert "
    "ist."};
// The lines --status prints, one fact a line: "Links: 5600 K, Duv +0,001, 85 %".
//: Links: %1 (a line of --status; %1 is the left area's measured light)
inline constexpr TextConstant kStatusLinks{"App", QT_TRANSLATE_NOOP("App", "kStatusLinks"),
                                           "Links: %1"};
//: Rechts: %1 (a line of --status; %1 is the right area's measured light)
inline constexpr TextConstant kStatusRechts{"App", QT_TRANSLATE_NOOP("App", "kStatusRechts"),
                                            "Rechts: %1"};
//: Licht: %1 (a line of --status; %1 is kStatusAn or kStatusAus)
inline constexpr TextConstant kStatusLicht{"App", QT_TRANSLATE_NOOP("App", "kStatusLicht"),
                                           "Licht: %1"};
//: Randlicht: %1 (a line of --status; %1 is kStatusAn or kStatusAus)
inline constexpr TextConstant kStatusRandlicht{"App", QT_TRANSLATE_NOOP("App", "kStatusRandlicht"),
                                               "Randlicht: %1"};
//: Szene: %1 (a line of --status; %1 is the scene's name as the Szenen menu shows it, or
//: kStatusKeineSzene)
inline constexpr TextConstant kStatusSzene{"App", QT_TRANSLATE_NOOP("App", "kStatusSzene"),
                                           "Szene: %1"};
//: an (in a line of --status: the light or the edge light is on)
inline constexpr TextConstant kStatusAn{"App", QT_TRANSLATE_NOOP("App", "kStatusAn"), "an"};
//: aus (in a line of --status: the light or the edge light is off)
inline constexpr TextConstant kStatusAus{"App", QT_TRANSLATE_NOOP("App", "kStatusAus"), "aus"};
//: keine (in the Szene line of --status: the light is no scene, or changed since one was chosen)
inline constexpr TextConstant kStatusKeineSzene{
    "App", QT_TRANSLATE_NOOP("App", "kStatusKeineSzene"), "keine"};
// The edge light's screens.
//: Bildschirm des Fensters (item of "Randlicht einstellen": the band is on the main window's
//: screen)
inline constexpr TextConstant kEdgeLightWindowScreen{
    "App", QT_TRANSLATE_NOOP("App", "kEdgeLightWindowScreen"), "Bildschirm des Fensters"};
//: Alle Bildschirme (item of "Randlicht einstellen": a band on every connected screen)
inline constexpr TextConstant kEdgeLightAllScreens{
    "App", QT_TRANSLATE_NOOP("App", "kEdgeLightAllScreens"), "Alle Bildschirme"};
//: Es gibt keinen Bildschirm %1 für das Randlicht; es gibt: %2. (%1 is the name or number given,
//: already quoted; %2 lists the connected screens' names, each with its number)
inline constexpr TextConstant kMeldungKeinRandlichtBildschirm{
    "App", QT_TRANSLATE_NOOP("App", "kMeldungKeinRandlichtBildschirm"),
    "Es gibt keinen Bildschirm %1 für das Randlicht; es gibt: %2."};
//: Bildschirme mit Randlicht: window (der des Fensters), all (alle) oder Namen oder Nummern wie im
//: Menü „Bildschirm“, durch Kommas getrennt. (window and all stay as they are)
inline constexpr TextConstant kOptionEdgeScreens{
    "App", QT_TRANSLATE_NOOP("App", "kOptionEdgeScreens"),
    "Bildschirme mit Randlicht: window (der des Fensters), all (alle) oder Namen oder Nummern "
    "wie im Menü „Bildschirm“, durch Kommas getrennt."};
} // namespace AppText
