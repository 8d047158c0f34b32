// The installer's and the uninstaller's own texts. They are Hungarian only and keep the
// spelling of the original distribution ("Telepítõ" with õ) where the product wrote it so.
#pragma once

namespace zwp::texts
{

// Installer window.
inline constexpr const char *kSetupCaption = "Instello";
inline constexpr const char *kFullButton = "Teljes telepítés";
inline constexpr const char *kPartialButton = "Részleges telepítés";
inline constexpr const char *kExitButton = "Kilépés a Telepítõbõl";
inline constexpr const char *kBrowseButton = "Tallózás...";
inline constexpr const char *kTargetHeading = "A fájlokat a Telepítõ az alábbi alkönyvtárba fogja másolni:";
inline constexpr const char *kGroupHeading = "A létrehozandó csoport neve:";
inline constexpr const char *kVersionLabel = "Setup Version 2.2";
// The size is mere wording here. What is offered depends on the constants in free_space.h, and a
// change there does not reach these memos. Each line but the last ends in a space, so the lines
// can also be joined into running text.
inline constexpr const char *kFullMemo[] = {
    "A teljes telepítés igénye a merevlemezen 360 MB. A ",
    "program futtatásához szükséges összes fájl felkerül ",
    "a számítógépre, így a CD-ROM-ra már nincsen ",
    "szükség a késõbbiekben.",
};
// The drawings that stay on the CD are why a partial installation records the source's own data
// folder as its `DataDir`.
inline constexpr const char *kPartialMemo[] = {
    "A részleges telepítés igénye a merevlemezen 5 MB. A ",
    "viszonylag terjedelmes rajzok a CD-ROM-on ",
    "maradnak, ezért a program használatakor a ",
    "CD-ROM-ot be kell helyezni a meghajtóba.",
};
// `defaultTarget` and `targetInFolder` spell the same name out themselves, so changing it here
// renames the proposed group but not the folder.
inline constexpr const char *kDefaultGroup = "ZWPSoft2";

// Installer messages.
inline constexpr const char *kAskFull = "Indulhat a teljes telepítés?";
inline constexpr const char *kAskPartial = "Indulhat a részleges telepítés?";
inline constexpr const char *kRegistryError = "A rendszerleíró adatbázis (registry) nem szerkeszthető!";
inline constexpr const char *kInstallDone = "A program telepítése befejeződött";
inline constexpr const char *kInstallIncomplete =
    "A program telepítése nem fejeződött be hiánytalanul, a telepítés nem teljes.";
// The installer appends a space, the path and the reason in brackets, so the text has to end with
// its colon. The list and menu messages below are completed the same way.
inline constexpr const char *kCopyFailed = "A fájl másolása nem sikerült:";
// %1 marks the place of the missing file's path and has to survive any rewording. This text writes
// "telepítő" with ő, unlike the button labels with õ, so a search for the word needs both
// spellings.
inline constexpr const char *kSourceMissing =
    "A forrásfájl nem található:\n%1\n\nHelyezze be a telepítő lemezt, majd válassza az Újra gombot.";
inline constexpr const char *kListFailed = "Az eltávolítási lista nem írható:";
inline constexpr const char *kMenuFailed = "A programcsoport nem hozható létre:";

// Menu group items.
inline constexpr const char *kProgramItem = "VartekZWPSoft2 program";
inline constexpr const char *kRemoveItem = "Eltávolítás";

// Uninstaller.
inline constexpr const char *kRemolloCaption = "Remollo";
inline constexpr const char *kRemolloLabel = "Remollo v1.0";
inline constexpr const char *kAskRemove = "Biztosan el akarja távolítani a programot?";
inline constexpr const char *kCannotRemove = "A programot nem tudom automatikusan eltávolítani!";
inline constexpr const char *kRemoveDone = "A program eltávolítása befejeződött";

} // namespace zwp::texts
