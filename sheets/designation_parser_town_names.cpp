// Abbreviated SMO town names as batch files write them, and their canonical
// forms in the town tables.

#include "sheets/designation_parser.h"

namespace zx {
namespace {

// One canonical SMO town name and up to six written forms of it; a name that contains any of the
// forms anywhere is replaced as a whole by the canonical name.
struct TownNameVariantRow {
    // Written back into the name on a match, exactly as spelled here; for example "HAVL. BROD"
    // contains the variant "HAVL. BROD" and becomes "HAVLÍČKŮV BROD".
    const char* Canonical;
    // A row with fewer than six variants leaves its last slots as null pointers through aggregate
    // initialization, and the loop in NormalizeSmoTownName skips them.
    const char* Variants[6];  // upper case; empty slots never match
};

// Tried in this order, each row's variants in order; a variant matches
// anywhere in the name, so no variant may occur inside a name of an earlier
// or later row (bare words are used only where they name one town).
constexpr TownNameVariantRow TownNameVariants[] = {
    {"BRANDÝS NAD LABEM", {"BRANDÝS N. LABEM", "BRANDÝS N.L.", "BRANDÝS N.LABEM", "BRANDÝS N/LABEM", "BRANDÝS N/L.", "BRANDÝS"}},
    {"BRUMOV - BYLNICE", {"BRUMOV-BYLNICE", "BRUMOV -BYLNICE", "BRUMOV- BYLNICE", "BRUMOV", "BYLNICE"}},
    {"BYSTŘICE NAD PERNŠTEJNEM", {"BYSTŘICE N. PERNŠTEJNEM", "BYSTŘICE N.P.", "BYSTŘICE N. P.", "BYSTŘICE N.PERNŠT.", "BYSTŘICE N/P.", "PERNŠTEJN"}},
    {"BYSTŘICE POD HOSTÝNEM", {"BYSTŘICE P. HOSTÝNEM", "BYSTŘICE P.H.", "BYSTŘICE P. H.", "BYSTŘICE P.HOST.", "BYSTŘICE P/H.", "HOSTÝN"}},
    {"ČESKÉ BUDĚJOVICE", {"Č. BUDĚJOVICE", "Č.BUDĚJOVICE", "ČES. BUDĚJOVICE", "ČES.BUDĚJOVICE", "Č. BUD.", "Č.BUD."}},
    {"ČESKÉ VELENICE", {"Č. VELENICE", "Č.VELENICE", "ČES. VELENICE", "ČES.VELENICE", "VELENICE"}},
    {"ČESKÝ BROD", {"Č. BROD", "Č.BROD", "ČES. BROD", "ČES.BROD"}},
    {"ČESKÝ KRUMLOV", {"Č. KRUMLOV", "Č.KRUMLOV", "ČES. KRUMLOV", "ČES.KRUMLOV", "Č. KRUML.", "Č.KRUML."}},
    {"ČESKÝ TĚŠÍN", {"Č. TĚŠÍN", "Č.TĚŠÍN", "ČES. TĚŠÍN", "ČES.TĚŠÍN", "TĚŠÍN"}},
    {"DOLNÍ MARKLOVICE", {"DOL. MARKLOVICE", "DOL.MARKLOVICE", "D. MARKLOVICE", "D.MARKLOVICE", "MARKLOVICE"}},
    {"FRÝDLANT NAD OSTRAVICÍ", {"FRÝDLANT N.O.", "FRÝDLANT N. OSTR.", "FRÝDLANT NAD OSTR.", "FRÝDLANT N.OSTR.", "FRÝDLANT N/OSTR.", "FRÝDLANT N/O."}},
    {"HAVLÍČKŮV BROD", {"HAVL. BROD", "HAVL.BROD", "HAVLÍČK. BROD", "HAVLÍČK.BROD", "HAVLÍČKŮV"}},
    {"HEŘMANŮV MĚSTEC", {"HEŘM. MĚSTEC", "HEŘM.MĚSTEC", "HEŘMANŮV M.", "HEŘMANŮV"}},
    {"HLUBOKÁ NAD VLTAVOU", {"HLUBOKÁ N. VLTAVOU", "HLUBOKÁ N.V.", "HLUBOKÁ N.VLT.", "HLUBOKÁ N/VLTAVOU", "HLUBOKÁ N/V.", "HLUBOKÁ"}},
    {"HORA SVATÉ KATEŘINY", {"HORA SV. KATEŘINY", "HORA SV.KATEŘINY", "HORA SV. KAT.", "HORA SV.KAT.", "H. SV. KATEŘINY", "KATEŘINY"}},
    {"HORNÍ BENEŠOV", {"HOR. BENEŠOV", "HOR.BENEŠOV", "H. BENEŠOV", "H.BENEŠOV"}},
    {"HORNÍ PLANÁ", {"HOR. PLANÁ", "HOR.PLANÁ", "H. PLANÁ", "H.PLANÁ"}},
    {"HORNÍ VLTAVICE", {"HOR. VLTAVICE", "HOR.VLTAVICE", "H. VLTAVICE", "H.VLTAVICE", "VLTAVICE"}},
    {"HRADEC KRÁLOVÉ", {"HR. KRÁLOVÉ", "HR.KRÁLOVÉ", "H. KRÁLOVÉ", "H.KRÁLOVÉ", "HRADEC KR.", "HRADEC K."}},
    {"HRANICE NA MORAVĚ", {"HRANICE NA MOR.", "HRANICE NA M.", "HRANICE N. M.", "HRANICE N.M.", "HRANICE N/M."}},
    {"HRANICE V ČECHÁCH", {"HRANICE V Č."}},
    {"JINDŘICHŮV HRADEC", {"JINDŘ. HRADEC", "JINDŘ.HRADEC", "J. HRADEC", "J.HRADEC", "JINDŘICHŮV"}},
    {"KAMENICE NAD LIPOU", {"KAMENICE N. LIPOU", "KAMENICE N.L.", "KAMENICE N.LIPOU", "KAMENICE N/LIPOU", "KAMENICE N/L.", "KAMENICE"}},
    {"KARLOVY VARY", {"KARL. VARY", "K.VARY", "K. VARY", "KARL.VARY", "VARY"}},
    {"KRALUPY NAD VLTAVOU", {"KRALUPY N. VLTAVOU", "KRALUPY N.V.", "KRALUPY N.VLT.", "KRALUPY N/VLTAVOU", "KRALUPY N/V.", "KRALUPY"}},
    {"KRÁSNÁ HORA", {"KR. HORA", "KR.HORA", "KRÁS. HORA", "KRÁS.HORA"}},
    {"KUTNÁ HORA", {"KUT. HORA", "KUT.HORA", "K. HORA", "K.HORA"}},
    {"LEDEČ NAD SÁZAVOU", {"LEDEČ N. SÁZAVOU", "LEDEČ N.S.", "LEDEČ N.SÁZ.", "LEDEČ N/SÁZAVOU", "LEDEČ N/S.", "LEDEČ"}},
    {"MARIÁNSKÉ LÁZNĚ", {"MAR. LÁZNĚ", "MAR.LÁZNĚ", "M. LÁZNĚ", "M.LÁZNĚ", "MARIÁNSKÉ"}},
    {"MLADÁ BOLESLAV", {"ML. BOLESLAV", "ML.BOLESLAV", "M. BOLESLAV", "M.BOLESLAV", "BOLESLAV"}},
    {"MORAVSKÁ TŘEBOVÁ", {"MOR. TŘEBOVÁ", "MOR.TŘEBOVÁ", "M. TŘEBOVÁ", "M.TŘEBOVÁ", "TŘEBOVÁ"}},
    {"MORAVSKÉ BUDĚJOVICE", {"MOR. BUDĚJOVICE", "MOR.BUDĚJOVICE", "M. BUDĚJOVICE", "M.BUDĚJOVICE", "MOR. BUD.", "MOR.BUD."}},
    {"MORAVSKÝ KRUMLOV", {"MOR. KRUMLOV", "MOR.KRUMLOV", "M. KRUMLOV", "M.KRUMLOV"}},
    {"NÁMĚŠŤ NAD OSLAVOU", {"NÁMĚŠŤ N. OSLAVOU", "NÁMĚŠŤ N.O.", "NÁMĚŠŤ N.OSL.", "NÁMĚŠŤ N/OSLAVOU", "NÁMĚŠŤ N/O.", "NÁMĚŠŤ"}},
    {"NOVÁ BYSTŘICE", {"N. BYSTŘICE", "N.BYSTŘICE", "NOV. BYSTŘICE", "NOV.BYSTŘICE"}},
    {"NOVÉ MĚSTO NA MORAVĚ", {"NOVÉ MĚSTO NA M.", "N. MĚSTO NA MORAVĚ", "N.MĚSTO NA MORAVĚ", "N. MĚSTO NA MOR.", "N.MĚSTO NA MOR.", "N.MĚSTO NA M."}},
    {"NOVÉ MĚSTO POD SMRKEM", {"NOVÉ MĚSTO P. SMRKEM", "N. MĚSTO POD SMRKEM", "N.MĚSTO POD SMRKEM", "N. MĚSTO P. SMRKEM", "N.MĚSTO P.SMRKEM", "SMRKEM"}},
    {"NOVÝ BOR", {"N. BOR", "N.BOR", "NOV. BOR", "NOV.BOR"}},
    {"NOVÝ JIČÍN", {"N. JIČÍN", "N.JIČÍN", "NOV. JIČÍN", "NOV.JIČÍN"}},
    {"POHOŘÍ NA ŠUMAVĚ", {"POHOŘÍ NA Š.", "POHOŘÍ N. Š.", "POHOŘÍ N.Š.", "POHOŘÍ NA ŠUM.", "POHOŘÍ"}},
    {"PŘEDNÍ VÝTOŇ", {"PŘ. VÝTOŇ", "PŘ.VÝTOŇ", "P. VÝTOŇ", "P.VÝTOŇ", "VÝTOŇ"}},
    {"PTAČÍ KÁMEN", {"PT. KÁMEN", "PT.KÁMEN", "P. KÁMEN", "P.KÁMEN", "KÁMEN"}},
    {"ROKYTNICE V ORLICKÝCH HORÁCH", {"ROKYTNICE V O.H.", "ROKYTNICE V ORL. H.", "ROKYTNICE V ORL.H.", "ROKYTNICE V O. H.", "ROKYTNICE V ORL.", "ROKYTNICE"}},
    {"RYCHNOV NAD KNĚŽNOU", {"RYCHNOV N. KNĚŽNOU", "RYCHNOV N.K.", "RYCHNOV N.KN.", "RYCHNOV N/KNĚŽNOU", "RYCHNOV N/K.", "RYCHNOV"}},
    {"STARÉ MĚSTO POD SNĚŽNÍKEM", {"STARÉ MĚSTO P. SNĚŽNÍKEM", "ST. MĚSTO POD SNĚŽNÍKEM", "ST.MĚSTO POD SNĚŽNÍKEM", "ST. MĚSTO P. SNĚŽ.", "ST.MĚSTO P.SNĚŽ.", "SNĚŽNÍKEM"}},
    {"SVATÁ KATEŘINA", {"SV. KATEŘINA", "SV.KATEŘINA", "S. KATEŘINA", "S.KATEŘINA", "KATEŘINA"}},
    {"TRHOVÉ SVINY", {"TRH. SVINY", "TRH.SVINY", "T. SVINY", "T.SVINY", "SVINY"}},
    {"UHERSKÉ HRADIŠTĚ", {"UH. HRADIŠTĚ", "UH.HRADIŠTĚ", "U. HRADIŠTĚ", "U.HRADIŠTĚ", "HRADIŠTĚ"}},
    {"UHERSKÝ BROD", {"UH. BROD", "UH.BROD", "U. BROD", "U.BROD"}},
    {"UHLÍŘSKÉ JANOVICE", {"UHL. JANOVICE", "UHL.JANOVICE", "U. JANOVICE", "U.JANOVICE"}},
    {"ÚSTÍ NAD LABEM", {"ÚSTÍ N. LABEM", "ÚSTÍ N.L.", "ÚSTÍ N.LABEM", "ÚSTÍ N/LABEM", "ÚSTÍ N/L."}},
    {"ÚSTÍ NAD ORLICÍ", {"ÚSTÍ N. ORLICÍ", "ÚSTÍ N.O.", "ÚSTÍ N.ORL.", "ÚSTÍ N/ORLICÍ", "ÚSTÍ N/O."}},
    {"VALAŠSKÉ KLOBOUKY", {"VAL. KLOBOUKY", "VAL.KLOBOUKY", "V. KLOBOUKY", "V.KLOBOUKY", "KLOBOUKY"}},
    {"VELKÁ NAD VELIČKOU", {"VELKÁ N. VELIČKOU", "VELKÁ N.V.", "VELKÁ N.VEL.", "VELKÁ N/VELIČKOU", "VELKÁ N/V.", "VELIČKOU"}},
    {"VELKÉ KARLOVICE", {"VEL. KARLOVICE", "VEL.KARLOVICE", "V. KARLOVICE", "V.KARLOVICE", "KARLOVICE"}},
    {"VELKÉ MEZIŘÍČÍ", {"VEL. MEZIŘÍČÍ", "VEL.MEZIŘÍČÍ", "V. MEZIŘÍČÍ", "V.MEZIŘÍČÍ", "MEZIŘÍČÍ"}},
    {"VELKÝ POLOM", {"VEL. POLOM", "VEL.POLOM", "V. POLOM", "V.POLOM", "POLOM"}},
    {"VESELÍ NAD LUŽNICÍ", {"VESELÍ N. LUŽNICÍ", "VESELÍ N.L.", "VESELÍ N.LUŽ.", "VESELÍ N/LUŽNICÍ", "VESELÍ N/L.", "VESELÍ"}},
    {"VYŠŠÍ BROD", {"VYŠ. BROD", "VYŠ.BROD", "V. BROD", "V.BROD"}},
    {"ZADNÍ CHALUPY", {"ZAD. CHALUPY", "ZAD.CHALUPY", "Z. CHALUPY", "Z.CHALUPY", "CHALUPY"}},
    {"MORAVSKÝ SVÄTÝ JÁN", {"MORAVSKÝ SVÄTÝ JÁN", "MOR. SVÄTÝ JÁN", "MOR.SVÄTÝ JÁN", "MORAVSKÝ SV.JÁN", "MOR. SV.JÁN", "JÁN"}},
    {"NOVÉ MESTO NAD VÁHOM", {"NOVÉ MESTO N. VÁHOM", "N. MESTO NAD VÁHOM", "N.MESTO NAD VÁHOM", "NOVÉ MESTO N.V.", "N. MESTO N. V.", "VÁHOM"}},
};

// Pins the table at 62 rows, so adding or removing a row stops compilation until this count is
// changed with it.
static_assert(sizeof TownNameVariants / sizeof TownNameVariants[0] == 62);

} // namespace

// Changes the name only when it is "HRANICE" or contains a variant; otherwise it keeps its typed
// case. The whole string is replaced, so text around the variant is dropped: "X HAVL. BROD Y"
// becomes "HAVLÍČKŮV BROD".
void NormalizeSmoTownName(std::string& name)
{
    // Variants are stored in upper case, so the search runs on an upper-cased copy, and the
    // caller's spelling survives when nothing matches.
    const std::string upper = UpperCaseCp1250(name);
    // The bare name is the Bohemian town; the Moravian one is always written in full.
    if (upper == "HRANICE") {
        // Only an exact match takes this path. A longer form such as "HRANICE N.M." goes on to the
        // table and reaches the row for HRANICE NA MORAVĚ.
        name = "HRANICE V ČECHÁCH";
        return;
    }
    // The first match wins. Rows are tried in table order and variants within a row in order, so a
    // name that holds variants of two rows takes the earlier row.
    for (const TownNameVariantRow& row : TownNameVariants) {
        for (const char* variant : row.Variants) {
            // A substring search, so a name already in canonical form also matches. For example,
            // "ČESKÝ TĚŠÍN" contains the variant "TĚŠÍN" and is rewritten to itself. The
            // empty-string test keeps the rule that empty slots never match, since an empty
            // pattern would be found in every name.
            if (variant != nullptr && *variant != '\0' && upper.find(variant) != std::string::npos) {
                // The row's literal is copied into the caller's string. This replaces both the
                // abbreviation and the case the caller used.
                name = row.Canonical;
                // Stops at the first match, so later rows can never override an earlier one, even
                // when their variants also occur in the name.
                return;
            }
        }
    }
}

} // namespace zx
