// The translation dictionary: Hungarian texts written in the program are looked up in
// the chosen language's file lang<N>.lng; unknown ones are added so that the file
// collects what still needs translating.
//
// The file is kept byte for byte: its lines are held as read (keys in Windows-1250,
// values in Windows-1251 for Russian and Windows-1250 otherwise) and are converted
// only to compare keys and to return values. Lines end in CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zwp
{

// The translation of a Hungarian text (UTF-8 in and out) in the current language.
std::string Translate(std::string_view hungarian);

// Replaces the dictionary by the lines of lang<N>.lng of the current language when the
// file exists and the language is not Hungarian; returns whether it did.
bool LoadDictionary(const std::string &programDir);
// Writes the dictionary to lang<N>.lng of the current language (an empty file for
// Hungarian); returns false when the file could not be written.
bool SaveDictionary(const std::string &programDir);

// "lang<N>.lng".
std::string dictionaryFileName(int language);

// A new, empty dictionary, as the start screen creates it.
void resetDictionary();
// No dictionary at all: every translation is empty and nothing is saved.
void discardDictionary();
// The dictionary's lines as they stand in the file (raw bytes, no line ends).
const std::vector<std::string> &dictionaryLines();

} // namespace zwp
