/*
 * Holds fixed word tables: the contractions of German and English, and the inflected German
 * personal pronouns with their base forms. A contraction's row gives the short form, the words in
 * full and the translation, with alternatives parted by "; "; they need not pair up, as "you are"
 * has three translations. The text is Windows-1252, its umlauts written as hex escapes. Such an
 * escape swallows every hex digit after it, so a literal is split where the next letter is one of
 * a to f: "\xFC" "berm" needs the split before b, "f\xFCrs" does not.
 */
#include "compiler/contractions.h"

#include "compiler/ding_line.h"

namespace zelvora::compiler {

namespace {

// "ü" is Windows-1252 0xFC.
const std::vector<Contraction> kGerman = {
    {"am", "an dem", "at the; on the"},
    {"ans", "an das", "to the; at the"},
    {"aufs", "auf das", "onto the; on the"},
    {"beim", "bei dem", "at the; near the"},
    {"durchs", "durch das", "through the"},
    {"f\xFCrs", "f\xFCr das", "for the"},
    {"hinterm", "hinter dem", "behind the"},
    {"hinters", "hinter das", "behind the"},
    {"im", "in dem", "in the"},
    {"ins", "in das", "into the; in the"},
    {"\xFC"
     "berm",
     "\xFC"
     "ber dem",
     "above the; over the"},
    {"\xFC"
     "bers",
     "\xFC"
     "ber das",
     "over the; about the"},
    {"ums", "um das", "around the"},
    {"unterm", "unter dem", "under the; below the"},
    {"unters", "unter das", "under the"},
    {"vom", "von dem", "from the; of the"},
    {"vorm", "vor dem", "in front of the; before the"},
    {"vors", "vor das", "in front of the"},
    {"zum", "zu dem", "to the"},
    {"zur", "zu der", "to the"},
};

// "ä" is 0xE4, "ö" 0xF6, "ü" 0xFC.
const std::vector<Contraction> kEnglish = {
    {"I'm", "I am", "ich bin"},
    {"you're", "you are", "du bist; Sie sind; ihr seid"},
    {"he's", "he is; he has", "er ist; er hat"},
    {"she's", "she is; she has", "sie ist; sie hat"},
    {"it's", "it is; it has", "es ist; es hat"},
    {"we're", "we are", "wir sind"},
    {"they're", "they are", "sie sind"},
    {"I've", "I have", "ich habe"},
    {"you've", "you have", "du hast; Sie haben; ihr habt"},
    {"we've", "we have", "wir haben"},
    {"they've", "they have", "sie haben"},
    {"I'll", "I will", "ich werde"},
    {"you'll", "you will", "du wirst; Sie werden; ihr werdet"},
    {"he'll", "he will", "er wird"},
    {"she'll", "she will", "sie wird"},
    {"it'll", "it will", "es wird"},
    {"we'll", "we will", "wir werden"},
    {"they'll", "they will", "sie werden"},
    {"I'd", "I would; I had", "ich w\xFCrde; ich h\xE4tte"},
    {"you'd", "you would; you had", "du w\xFCrdest; Sie w\xFCrden; du h\xE4ttest; Sie h\xE4tten"},
    {"he'd", "he would; he had", "er w\xFCrde; er h\xE4tte"},
    {"she'd", "she would; she had", "sie w\xFCrde; sie h\xE4tte"},
    {"we'd", "we would; we had", "wir w\xFCrden; wir h\xE4tten"},
    {"they'd", "they would; they had", "sie w\xFCrden; sie h\xE4tten"},
    {"that's", "that is; that has", "das ist; das hat"},
    {"there's", "there is; there has", "es gibt; da ist"},
    {"here's", "here is", "hier ist"},
    {"what's", "what is; what has", "was ist; was hat"},
    {"who's", "who is; who has", "wer ist; wer hat"},
    {"where's", "where is", "wo ist"},
    {"how's", "how is", "wie ist"},
    {"let's", "let us", "lass uns; lasst uns; lassen Sie uns"},
    {"don't", "do not", "nicht (tun)"},
    {"doesn't", "does not", "(er/sie/es) tut nicht"},
    {"didn't", "did not", "tat nicht; taten nicht"},
    {"can't", "cannot", "kann nicht; kannst nicht; k\xF6nnen nicht"},
    {"couldn't", "could not", "konnte nicht; k\xF6nnte nicht"},
    {"won't", "will not", "wird nicht; werde nicht; werden nicht"},
    {"wouldn't", "would not", "w\xFCrde nicht; w\xFCrden nicht"},
    {"shouldn't", "should not", "sollte nicht; sollten nicht"},
    {"mustn't", "must not", "darf nicht; d\xFCrfen nicht"},
    {"needn't", "need not", "braucht nicht; muss nicht"},
    {"isn't", "is not", "ist nicht"},
    {"aren't", "are not", "sind nicht; bist nicht; seid nicht"},
    {"wasn't", "was not", "war nicht"},
    {"weren't", "were not", "waren nicht; warst nicht"},
    {"hasn't", "has not", "hat nicht"},
    {"haven't", "have not", "habe nicht; haben nicht; hast nicht"},
    {"hadn't", "had not", "hatte nicht; hatten nicht"},
    {"ain't", "is not; are not; am not [coll.]", "ist nicht; sind nicht; bin nicht [ugs.]"},
};

}  // namespace

// Any side other than kGermanSide gets the English table; no value is refused. The reference stays
// valid until the program ends. The tables are built during start-up, in no fixed order relative
// to other source files, so an initializer of a global elsewhere must not call this: it could find
// the table still empty.
const std::vector<Contraction>& ContractionsOf(int side) {
  return side == kGermanSide ? kGerman : kEnglish;
}

// Each pair gives the inflected form first, then its base form, and several forms share one base:
// "mich", "mir" and "meiner" all lead to "ich". Case matters when comparing, since "ihnen" leads
// to "sie" but "Ihnen" to "Sie". A form has one row only, so "ihm" leads to "er" alone.
const std::vector<PronounForm>& GermanPronounForms() {
  // Built on the first call, so unlike the contraction tables it can be used during start-up too.
  // The rows follow the pronouns, not the alphabet, so a binary search would not work on them.
  static const std::vector<PronounForm> forms = {
      {"mich", "ich"},  {"mir", "ich"},   {"meiner", "ich"}, {"dich", "du"},   {"dir", "du"},
      {"deiner", "du"}, {"ihn", "er"},    {"ihm", "er"},     {"seiner", "er"}, {"uns", "wir"},
      {"unser", "wir"}, {"euch", "ihr"},  {"euer", "ihr"},   {"ihnen", "sie"}, {"ihrer", "sie"},
      {"Ihnen", "Sie"}, {"Ihrer", "Sie"},
  };
  return forms;
}

}  // namespace zelvora::compiler
