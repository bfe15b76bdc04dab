// The two help texts of the upload dialogue: headings in the fixed colour t, bodies in w.
#include "screens/upload/ServerSaveActivity.h"

// Returns a string literal, which lives as long as the program, so callers neither free nor copy
// it. The text only informs: nothing here enforces a rule, and the rule numbers are part of the
// text, so adding or removing one means renumbering the rest by hand.
const char *ServerSaveActivity::RulesText()
{
    // The compiler joins the adjacent literals into one string and adds nothing between them. A
    // sentence that continues on the next source line therefore needs its own trailing space, and
    // a line break appears only where \n is written; the lone "\n" pieces give blank lines between
    // sections.
    return "\btSave Uploading Rules\bw\n"
           "Saves shared on the server are seen by everyone, so a few rules keep the listing fair and fun. "
           "Saves that break them may be unpublished or removed by the moderators, and repeated breaches can "
           "cost an account its right to upload.\n"
           "\n"
           "\bt1. No image plotting.\bw Saves made by a program that turns a picture into particles are not "
           "allowed; draw your works yourself.\n"
           "\bt2. No self-voting.\bw Do not vote for your own saves with other accounts, or have others do it "
           "for you.\n"
           "\bt3. No hateful saves.\bw Nothing that attacks people for who they are, their beliefs or their "
           "origins.\n"
           "\bt4. No sexual content.\bw Keep every save suitable for all ages.\n"
           "\bt5. No asking for votes.\bw Signs that ask for votes, and gimmicks that only work when voted up, "
           "are not allowed.\n"
           "\bt6. Few logos and signs.\bw Keep logos small and signs to the point; at most 3 link signs that "
           "have nothing to do with the save, and no signs that pretend an update is available.\n"
           "\bt7. No excessive swearing.\bw An occasional word in a sign is tolerated, a save full of it is "
           "not.\n"
           "\bt8. No text-only saves.\bw A save should be more than words: suggestions for new elements belong "
           "on the forum, not in a save; art made only of decoration is welcome when it is art.\n"
           "\bt9. No claiming others' work.\bw Do not pass off someone else's save as your own. Resaving with "
           "clear credit to the original author is usually allowed.\n"
           "\bt10. No saves made to lag the game.\bw Saves built only to slow down or crash the game will be "
           "removed.\n"
           "\n"
           "\btReporting\bw\n"
           "If you find a save that breaks these rules, use the report button on its preview. When a save was "
           "copied from another, give the id of the save that was copied in your report.";
}

// Describes the interface in its own words, so it has to follow changes made elsewhere: "Publish"
// is the label of the dialogue's checkbox, and "Modify simulation properties" is also the title
// CheckName sets for an unrenamed save of the user's own.
const char *ServerSaveActivity::PublishingText()
{
    // In each heading \b is a single backspace character and the letter after it selects the
    // colour. Every \bt is closed by a \bw, without which the body text would stay in the heading
    // colour. Quotes around interface labels are escaped so that they do not end the literal.
    return "\btPublished and unpublished saves\bw\n"
           "Saves are unpublished unless you tick \"Publish\". A published save appears in the listing by date, "
           "can reach the front page and counts towards your average score. An unpublished save is not listed, "
           "but anyone who knows its id can still open it.\n"
           "\n"
           "\btResaving\bw\n"
           "To update a save of yours, open it, change it and use \"Reupload the current simulation\" from the "
           "save button of the game screen; \"Modify simulation properties\" keeps the save and changes its name, "
           "description and publish state. Giving the save a new name uploads it as a new save instead.\n"
           "\n"
           "\btUnpublishing and deleting\bw\n"
           "Your own saves are listed under \"My Own\" in the save browser, where you can unpublish or delete "
           "them.\n"
           "\n"
           "\btThe front page\bw\n"
           "Popular published saves are chosen for the front page by their votes and by the moderators.\n"
           "\n"
           "\btSave history\bw\n"
           "Every upload of a save is kept as a version. Earlier versions are reached through \"View History\" "
           "on the save's preview.";
}
