// The word as a reader types it, from the term as the word list writes it, and what the entry
// of a word so typed holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compile_paths.h"
#include "compiler/ding_compiler.h"
#include "compiler/ding_line.h"
#include "compiler/verb_reach.h"
#include "dictionary/text_encoding.h"

namespace zelvora::compiler {
namespace {

TEST(WordAsTypedTest, ObjectsPronounsPrepositionsAndCommentsGoFromAGermanVerb) {
  struct Case {
    const char* term;  // UTF-8
    const char* verb;  // empty: nothing to drop, or not one word left
  };
  const Case cases[] = {
      {"etw. machen", "machen"},
      {"sich erholen", "erholen"},
      {"auf etw. verzichten", "verzichten"},
      {"sich an etw. machen", "machen"},
      {"(sich) freuen", "freuen"},
      {"(jdm.) etw. geben", "geben"},
      {"(mit jdm.) sprechen", "sprechen"},
      {"jdn./etw. verlieren", "verlieren"},
      {"etw. (an einen Ort) werfen", "werfen"},
      {"f\xC3\xBCr jdn. sprechen", "sprechen"},
      {"machen", ""},                        // nothing to drop
      {"an Bord holen", ""},                 // a preposition without its object is part of the verb
      {"etw. vor Augen f\xC3\xBChren", ""},  // more than one word left
      {"es bringen", ""},                    // "es" is part of an idiom
      {"jdm. Mut", ""},                      // a capitalised word is no verb
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    EXPECT_EQ(Cp1252ToUtf8(GermanBareVerb(Utf8ToCp1252(c.term))), c.verb);
  }
}

TEST(WordAsTypedTest, ObjectsGoFromAnEnglishVerbAndTheToFromItsWord) {
  struct Case {
    const char* term;
    const char* verb;  // EnglishBareVerb
    const char* word;  // WithoutTo of the verb, or of the term when nothing was dropped
  };
  const Case cases[] = {
      {"to enjoy sth.", "to enjoy", "enjoy"},
      {"to look at sb./sth.", "to look at", "look at"},
      {"to pride oneself", "to pride", "pride"},
      {"to give sth. to sb.", "to give", "give"},
      {"to stay", "", "stay"},
      {"to give up", "", "give up"},
      {"to make sth. available", "", ""},  // a word that is no object
      {"to take steps", "", ""},           // an idiom, not a verb with a particle
      {"toast", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    const std::string_view verb = EnglishBareVerb(c.term);
    EXPECT_EQ(verb, c.verb);
    EXPECT_EQ(WithoutTo(verb.empty() ? std::string_view(c.term) : verb), c.word);
  }
}

TEST(WordAsTypedTest, ANounWrittenWithItsArticleIsTheNounToo) {
  EXPECT_EQ(WithoutArticle("die Polizei", kGermanSide), "Polizei");
  EXPECT_EQ(WithoutArticle("the police", kEnglishSide), "police");
  EXPECT_EQ(WithoutArticle("die Uniformierten", kGermanSide), "Uniformierten");
  EXPECT_EQ(WithoutArticle("das Gute tun", kGermanSide), "");  // a phrase
  EXPECT_EQ(WithoutArticle("der andere", kGermanSide), "");    // no noun
  EXPECT_EQ(WithoutArticle("the", kEnglishSide), "");
}

TEST(WordAsTypedTest, TheTypedVerbOpensWithTheTermsSensesAndTheTermKeepsItsOwn) {
  const std::string source =
      "machen; zubereiten {vt} (Essen) | machend | gemacht :: to fix [Am.] [coll.] | fixing | "
      "fixed\n"
      "etw. erledigen; etw. tun; etw. machen {vt} | erledigend; tuend; machend | erledigt; "
      "getan; gemacht | erledigt; tut; macht | erledigte; tat; machte | Irgendjemand muss es ja "
      "machen. :: to do sth. | doing | done | does | did | Somebody's got to do it.\n"
      "Aufenthalt {m} :: stay\n"
      "bleiben {vi} | bleibend | geblieben | er/sie bleibt | ich/er/sie blieb :: to stay | "
      "staying | stayed | he/she stays | I/he/she stayed\n";
  auto first_line = [](const DingDirection& d, const std::string& headword) {
    for (const DictionaryEntry& e : d.entries) {
      if (e.headword == headword) return e.lines.front().text;
    }
    return std::string("<no entry>");
  };
  const DingDirection german = CompileDingBothWays(source, "src", kGermanSide);
  // The line with the verb's forms, its object shown, before the labelled sense.
  EXPECT_EQ(first_line(german, "machen"), "etw. machen [v/t.]  -  to do sth.");
  EXPECT_EQ(first_line(german, "etw. machen"), "[v/t.]  -  to do sth.");
  const DingDirection english = CompileDingBothWays(source, "src", kEnglishSide);
  EXPECT_EQ(first_line(english, "stay"), "to stay  -  bleiben [v/i.]");
  EXPECT_EQ(first_line(english, "to stay"), "bleiben [v/i.]");
}

}  // namespace
}  // namespace zelvora::compiler
