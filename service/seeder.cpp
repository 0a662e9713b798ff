/*
 * Fills an empty store with demonstration data: catalogues, accounts, class rooms, a graphics
 * bank, resources with questions and answers, and some scores, reflections and assignments. Seed
 * makes the inserts in one transaction and in dependency order, since later rows use the ids given
 * to earlier ones. For each resource it takes questions fitted to the game from QuestionsFor, and
 * PictureSubject picks what their pictures show. Question texts depend only on game, language,
 * variant and position, with nothing random, so a fresh store gets the same ones again. The new
 * ids go back to the caller in a SeedReport.
 */
#include "service/seeder.h"

#include <algorithm>
#include <cctype>
#include <future>
#include <map>
#include <utility>
#include <tuple>

#include "service/call_context.h"
#include "service/crypto.h"
#include "service/database.h"
#include "service/game_catalog.h"
#include "service/media_store.h"
#include "service/media_synth.h"

namespace zeltor::service {

namespace {

struct SeedAnswer {
    std::string text;
    bool correct;
};

// The order of answers matters: it is stored as their ord, the first one may get a picture, and
// PictureSubject looks at the first one's text.
struct SeedQuestion {
    std::string title, description;
    std::vector<SeedAnswer> answers;
};

// Twelve words per language equal the longest question set Seed asks for (3 + 9), so one resource
// does not repeat a word. Only peekaroo takes its words from these lists; noosle and letterhive
// have their own.
const std::vector<std::string> kWordsEn = {"cat", "dog", "sun", "tree", "fish", "bird",
                                           "apple", "house", "green", "water", "cloud", "river"};
const std::vector<std::string> kWordsEs = {"gato", "perro", "sol", "arbol", "pez", "casa",
                                           "agua", "nube", "rio", "verde", "luna", "flor"};

// Questions shaped for each game: spelling words for Noosle (first answer) and Letterhive
// (description), letters for Scriblet, four answers for Quizmore, three for Burstly's balloons,
// math for Tickrush and a mix of right and wrong answers for the others.
std::vector<SeedQuestion> QuestionsFor(int game, bool spanish, int variant, int count) {
    // A tube-runner question takes a long roll to its wall: four make a whole game.
    if (game == 14) count = std::min(count, 4);
    const auto& words = spanish ? kWordsEs : kWordsEn;
    std::vector<SeedQuestion> out;
    if (game == 16) count = 1 + (variant * 2) % 5;  // kartlane: 1, 3 and 5 questions, one leg each
    for (int i = 0; i < count; ++i) {
        SeedQuestion q;
        // Each variant starts three words further on: variant 1 begins with "tree", and variant 2,
        // the Spanish one, with "agua".
        const std::string& word = words[(i + variant * 3) % words.size()];
        // a runs from 1 to 9 and b from 2 to 8, so a sum is at least 3. With i = 4 and variant =
        // 1, a is 1 + 5 = 6 and b is 2 + 13 % 7 = 8, which asks for 6 + 8.
        int a = 1 + (i + variant) % 9, b = 2 + (i * 3 + variant) % 7;
        std::string sum = std::to_string(a + b);
        std::string ask = spanish ? "¿Cuánto es " + std::to_string(a) + " + " + std::to_string(b) + "?"
                                  : "What is " + std::to_string(a) + " + " + std::to_string(b) + "?";
        switch (game) {
            case 2: {  // noosle: a clue to read, the word to guess (a space, a digit, accents and Ñ among them)
                static const std::vector<std::pair<std::string, std::string>> kCluesEn = {
                    {"It says meow", "cat"}, {"It barks and wags its tail", "dog"},
                    {"It shines in the sky by day", "sun"}, {"A cold sweet treat", "ice cream"},
                    {"It swims in the sea", "fish"}, {"It has wings and sings", "bird"},
                    {"A red or green fruit", "apple"}, {"You live in it", "house"},
                    {"How many legs has a spider?", "8"}, {"The colour of grass", "green"},
                    {"You drink it when you are thirsty", "water"}, {"It is white and floats in the sky", "cloud"}};
                static const std::vector<std::pair<std::string, std::string>> kCluesEs = {
                    {"Dice miau", "gato"}, {"Ladra y mueve la cola", "perro"},
                    {"Tiene tronco, ramas y hojas", "árbol"}, {"Lo contrario de niña", "niño"},
                    {"Brilla en el cielo de día", "sol"}, {"Nada en el mar", "pez"},
                    {"¿Cuántas patas tiene una araña?", "8"}, {"Un ave que vive en el hielo", "pingüino"},
                    {"Bebes esto cuando tienes sed", "agua"}, {"Es blanca y flota en el cielo", "nube"},
                    {"Sale de noche en el cielo", "luna"}, {"Tiene pétalos y huele bien", "flor"}};
                const auto& clues = spanish ? kCluesEs : kCluesEn;
                // Clue and answer stay together as a pair, and the same shift by three per variant
                // applies. The index wraps at the length of the chosen list, so the two lists may
                // grow separately.
                const auto& [clue, answer] = clues[static_cast<std::size_t>(i + variant * 3) % clues.size()];
                q.title = clue;
                q.description = spanish ? "Adivina la palabra" : "Guess the word";
                q.answers = {{answer, true}};
                break;
            }
            case 12:  // peekaroo: the title is the word the others describe
                q.title = word;
                q.description = spanish ? "Describe la palabra" : "Describe the word";
                q.answers = {{word, true}};
                break;
            case 15: {  // letterhive: a word of at most 15 letters to spell, accents and one blank included
                static const std::vector<std::string> en = {"cat",   "dog",   "sun",   "tree",  "fish",  "bird",
                                                            "apple", "house", "green", "water", "cloud", "ice cream"};
                static const std::vector<std::string> es = {"gato", "perro", "sol",  "árbol", "pez",  "casa",
                                                            "agua", "nube",  "río",  "verde", "luna", "flor"};
                // Both lists wrap at the length of the English one, so the Spanish list needs at
                // least as many words. Variant 1 starts at "tree", and its question i = 11 wraps
                // to 14 % 12 = 2, "sun".
                const std::string& spell = (spanish ? es : en)[(static_cast<std::size_t>(i) + static_cast<std::size_t>(variant) * 3) % en.size()];
                q.title = spanish ? "Deletrea la palabra" : "Spell the word";
                q.description = spell;
                q.answers = {{spell, true}};
                break;
            }
            case 4: {  // scriblet: one character to trace per question (the first answer)
                // Capitals first, then small letters and digits; the Spanish set has its vowels,
                // a few consonants and digits (each one has a tracing template of its own).
                static const char* const kSpanishSet[] = {"A", "E", "I", "O", "U", "L", "m", "p", "s", "t", "1", "2"};
                std::string letter;
                if (spanish) {
                    // The 12 is the length of kSpanishSet and has to change with it.
                    letter = kSpanishSet[i % 12];
                } else if (variant == 0) {
                    letter = std::string(1, static_cast<char>('A' + i % 26));
                } else {
                    // Even positions take letters and odd ones digits, each moving on every second
                    // question: a, 0, b, 1, c, 2.
                    letter = i % 2 == 0 ? std::string(1, static_cast<char>('a' + (i / 2) % 26))
                                        : std::string(1, static_cast<char>('0' + (i / 2) % 10));
                }
                // Only the first byte is tested, which is enough because each entry is a single
                // ASCII character.
                const bool digit = letter[0] >= '0' && letter[0] <= '9';
                q.title = letter;
                q.description = spanish ? (digit ? "Traza el número " : "Traza la letra ") + letter
                                        : (digit ? "Trace the number " : "Trace the letter ") + letter;
                q.answers = {{letter, true}};
                break;
            }
            case 13:  // wobbler: the question rides on the banner, the answers on small bubbles
                q.title = spanish ? "Suma" : "Addition";
                q.description = ask;
                // The wrong answers are neighbours of the sum, and the sum is 3 or more, so the
                // four texts differ and none is negative: 7 comes with 8, 9 and 6.
                q.answers = {{sum, true},
                             {std::to_string(a + b + 1), false},
                             {std::to_string(a + b + 2), false},
                             {std::to_string(a + b > 2 ? a + b - 1 : a + b + 3), false}};
                break;
            case 1: {  // gulpfin: short answers to print on fish, several right ones to eat
                struct Kind {
                    const char *title, *titleEs;
                    std::vector<std::string> right, rightEs, wrong, wrongEs;
                };
                // Built on the first call and shared by later ones, since the function only reads
                // it.
                static const Kind kinds[] = {
                    {"Eat the animals", "Cómete los animales", {"cat", "dog", "fish", "bird"},
                     {"gato", "perro", "pez", "pájaro"}, {"apple", "car", "sun", "shoe"},
                     {"manzana", "coche", "sol", "zapato"}},
                    {"Eat the colours", "Cómete los colores", {"red", "blue", "green"}, {"rojo", "azul", "verde"},
                     {"milk", "tree", "book"}, {"leche", "árbol", "libro"}},
                };
                // Every third question (i = 2, 5, 8, 11) sorts words instead of adding. The two
                // kinds take turns, and the variant decides which comes first: with i = 2, variant
                // 0 gives the animals and variant 1 the colours.
                if (i % 3 == 2) {
                    const Kind& kind = kinds[(i / 3 + variant) % 2];
                    q.title = spanish ? kind.titleEs : kind.title;
                    q.description = spanish ? "Atrapa las respuestas correctas" : "Catch the right answers";
                    for (const auto& text : spanish ? kind.rightEs : kind.right) q.answers.push_back({text, true});
                    for (const auto& text : spanish ? kind.wrongEs : kind.wrong) q.answers.push_back({text, false});
                    break;
                }
                q.title = spanish ? "Cómete las respuestas de " + std::to_string(a) + " + " + std::to_string(b)
                                  : "Eat the answers to " + std::to_string(a) + " + " + std::to_string(b);
                q.description = spanish ? "Atrapa las respuestas correctas" : "Catch the right answers";
                // Two answers are right, the sum and the same addition turned round. For 1 + 2 the
                // fish read 3, 2+1, 4, 5 and 2, and the first two are to be eaten.
                q.answers = {{sum, true},
                             {std::to_string(b) + "+" + std::to_string(a), true},
                             {std::to_string(a + b + 1), false},
                             {std::to_string(a + b + 2), false},
                             {std::to_string(a + b > 2 ? a + b - 1 : a + b + 3), false}};
                break;
            }
            case 3:  // quizmore
                q.title = ask;
                q.description = spanish ? "Elige la respuesta correcta" : "Choose the right answer";
                q.answers = {{sum, true},
                             {std::to_string(a + b + 1), false},
                             {std::to_string(a + b + 2), false},
                             {std::to_string(a + b > 2 ? a + b - 1 : a + b + 3), false}};
                break;
            case 6:  // burstly: three short answers, one per balloon
                q.title = ask;
                q.description = spanish ? "Revienta el globo correcto" : "Pop the right balloon";
                q.answers = {{sum, true}, {std::to_string(a + b + 1), false}, {std::to_string(a + b + 2), false}};
                break;
            case 16:  // kartlane: one right answer among up to four, lettered A to D on the track
                q.title = ask;
                q.description = spanish ? "Conduce por la letra correcta" : "Drive through the right letter";
                q.answers = {{sum, true}, {std::to_string(a + b + 1), false}};
                // The number of answers varies by position: question 0 gets both extras and so
                // four answers, question 1 gets two, and questions 2, 3 and 4 get three.
                if (i % 2 == 0) q.answers.push_back({std::to_string(a + b + 2), false});
                if (i % 3 == 0) q.answers.push_back({std::to_string(a * 10 + b), false});
                break;
            case 14: {  // dashlo: one right and one to three wrong answers; the second repeats the right text
                q.title = ask;
                q.description = spanish ? "Recoge las monedas de la respuesta correcta" : "Collect the coins of the right answer";
                // For 3 + 5 these are 9, 7 and 18, all different from the right answer 8.
                const std::string more = std::to_string(a + b + 1), less = std::to_string(a + b > 1 ? a + b - 1 : a + b + 2),
                                  far = std::to_string(a + b + 10);
                // The first answer is wrong although it reads the same as the right third one, so
                // code that judges this question has to go by the answer's flag or position and
                // not by its text.
                if (i == 1) {
                    q.answers = {{sum, false}, {more, false}, {sum, true}, {less, false}};
                } else if (i % 3 == 0) {
                    q.answers = {{sum, true}, {more, false}, {less, false}, {far, false}};
                } else if (i % 3 == 1) {
                    q.answers = {{more, false}, {sum, true}};
                } else {
                    q.answers = {{less, false}, {sum, true}, {far, false}};
                }
                break;
            }
            default:
                q.title = ask;
                q.description = spanish ? "Atrapa las respuestas correctas" : "Catch the right answers";
                // The last wrong answer puts the two numbers side by side: 3 and 5 give 35. It
                // exceeds the sum by 9 * a, and a is at least 1, so it cannot match a right
                // answer.
                q.answers = {{sum, true},
                             {std::to_string(a + b + 1), false},
                             {std::to_string(a + b + 3), false},
                             {std::to_string(a * 10 + b), false}};
                // Gives these games two right answers with the same text; game 11 keeps a single
                // one.
                if (game != 11) q.answers.push_back({std::to_string(b + a), true});
                break;
        }
        out.push_back(std::move(q));
    }
    return out;
}

// What a question's picture shows: the object it names (in its title, description or right
// answer), else the sum it asks as dots to count, else its one character, else its answer.
std::string PictureSubject(const SeedQuestion& q) {
    const std::string right = q.answers.empty() ? std::string() : q.answers.front().text;
    // The answer is tried before the description and the title, so a question whose answer names a
    // known object shows that object even if its title names another.
    for (const std::string* text : {&right, &q.description, &q.title}) {
        if (IsPictureSubject(*text)) return *text;
    }
    // The description is searched as well because wobbler keeps its sum there and only a heading
    // in the title.
    for (const std::string* text : {&q.title, &q.description}) {
        // Digits are collected outwards from the plus sign: "What is 3 + 5?" gives "3+5", without
        // the spaces. The 3 used below is the length of " + ".
        const size_t plus = text->find(" + ");
        if (plus == std::string::npos || plus == 0) continue;
        size_t start = plus;
        while (start > 0 && std::isdigit(static_cast<unsigned char>((*text)[start - 1]))) --start;
        size_t end = plus + 3;
        while (end < text->size() && std::isdigit(static_cast<unsigned char>((*text)[end]))) ++end;
        // Both sides must have at least one digit; otherwise the plus sign belongs to other text
        // and the search goes on.
        if (start < plus && end > plus + 3) {
            return text->substr(start, plus - start) + "+" + text->substr(plus + 3, end - plus - 3);
        }
    }
    // size() counts bytes, so this takes ASCII characters such as the letters of scriblet; an
    // accented letter takes two bytes in UTF-8 and falls through to the answer.
    if (q.title.size() == 1) return q.title;
    return right;
}

// Every password hash takes thousands of rounds; the seeded accounts' are worked out side by
// side, and come back in the accounts' order.
std::vector<std::string> HashPasswords(const std::vector<const Account*>& accounts) {
    std::vector<std::future<std::string>> pending;
    for (const Account* account : accounts) {
        // launch::async starts the work at once; without it the library may put each hash off
        // until get() and run them one after another. The password is copied into the task, so the
        // task does not depend on the account staying alive.
        pending.push_back(std::async(std::launch::async, [password = account->password] { return HashPassword(password); }));
    }
    std::vector<std::string> hashes;
    // Waiting in the order of starting is what keeps hashes and accounts aligned, whichever
    // finishes first. get() also passes on an exception thrown while hashing.
    for (auto& hash : pending) hashes.push_back(hash.get());
    return hashes;
}

// An id of 0 leaves the choice of id to the store, and a positive one is used as given; either way
// the id of the new row is returned. The password arrives already hashed. Birth year and level
// depend only on whether the group is "student".
int64_t AddUser(Database& db, int64_t id, const Account& account, const std::string& passwordHash,
                const std::string& group, const std::string& first,
                const std::string& last, int64_t grade, int64_t school, const std::string& avatar,
                const std::string& now) {
    db.Run(
        "INSERT INTO users(id, username, password_hash, grp, first_name, last_name, email, avatar, grade_id, "
        "school_id, birth_year, level, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        id > 0 ? std::optional<int64_t>(id) : std::nullopt, account.username, passwordHash, group, first, last,
        account.username + "@example.org", avatar, grade, school, group == "student" ? 2018 : 1985,
        group == "student" ? 40 : 0, now, now);
    return db.LastInsertId();
}

}  // namespace

bool Seed(Database& db, MediaStore& media, const ServiceConfig& config, int64_t nowSeconds, SeedReport* report) {
    // One existing user is enough to leave the store untouched. The result is then false and the
    // report is not filled in, so a caller must check it before using the ids.
    if (db.QueryInt("SELECT count(*) FROM users").value_or(0) > 0) return false;
    // Pictures and sounds repeat; each is made once and stored under as many names as use it.
    std::map<std::string, std::string> pictures;
    std::map<int, std::string> wavs;
    // Draws a picture the first time a subject is asked for and reuses it afterwards. The returned
    // reference stays valid as more are added, because std::map does not move its entries. Inside,
    // the full name is needed to reach the drawing function, as the lambda's own name hides it.
    auto MakePicture = [&pictures](const std::string& subject) -> const std::string& {
        auto it = pictures.find(subject);
        if (it == pictures.end()) it = pictures.emplace(subject, zeltor::service::MakePicture(subject)).first;
        return it->second;
    };
    auto MakeWav = [&wavs](double hz, double seconds) -> const std::string& {
        // The key joins pitch and length: 440 Hz for 0.15 s gives 44001, and 330 Hz for 0.1 s
        // gives 33001. Question sounds use 330 to 430 Hz and covers 440 Hz and up, so the two
        // lengths do not meet at one pitch. A new sound has to keep its key distinct.
        int key = static_cast<int>(hz * 100 + seconds * 10);
        auto it = wavs.find(key);
        if (it == wavs.end()) it = wavs.emplace(key, zeltor::service::MakeWav(hz, seconds)).first;
        return it->second;
    };
    SeedReport r;
    // One time is used for every row, so creation times cannot tell the order of the seeded rows;
    // their ids can.
    std::string now = FormatTime(nowSeconds);
    // Opened before the first insert, and committed only at the very end.
    Transaction transaction(db);

    // Catalogues.
    const char* gradeNames[][3] = {{"PreK", "Pre-K", "Prekínder"}, {"K", "Kindergarten", "Kínder"},
                                   {"1st", "Grade 1", "1.º"},      {"2nd", "Grade 2", "2.º"},
                                   {"3rd", "Grade 3", "3.º"},      {"4th", "Grade 4", "4.º"},
                                   {"5th", "Grade 5", "5.º"},      {"6th", "Grade 6", "6.º"},
                                   {"7th", "Grade 7", "7.º"},      {"8th", "Grade 8", "8.º"},
                                   {"9th", "Grade 9", "9.º"},      {"10th", "Grade 10", "10.º"},
                                   {"11th", "Grade 11", "11.º"},   {"12th", "Grade 12", "12.º"}};
    // The ids skip 12, so an id cannot be worked out from the position; ord holds the position for
    // sorting. This array, the names above and the loop's 14 have to stay the same length.
    const int gradeIds[] = {5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19};
    for (int i = 0; i < 14; ++i) {
        db.Run("INSERT INTO grades(id, name, label, name_es, ord) VALUES (?, ?, ?, ?, ?)", gradeIds[i],
               gradeNames[i][0], gradeNames[i][1], gradeNames[i][2], i);
    }
    const char* subjects[][2] = {{"Math", "Matemáticas"}, {"Reading", "Lectura"}, {"Science", "Ciencias"},
                                 {"Spanish", "Español"}, {"Art", "Arte"}};
    for (int i = 0; i < 5; ++i) db.Run("INSERT INTO subjects(id, name, name_es) VALUES (?, ?, ?)", i + 1, subjects[i][0], subjects[i][1]);
    // Every grade offers all five subjects, which makes 14 * 5 = 70 rows.
    for (int g : gradeIds) {
        for (int s = 1; s <= 5; ++s) db.Run("INSERT INTO grade_subjects(grade_id, subject_id) VALUES (?, ?)", g, s);
    }
    db.Run("INSERT INTO schools(id, name, city, state, country) VALUES (1, 'Maple Grove Elementary', 'Springfield', "
           "'IL', 'United States')");
    db.Run("INSERT INTO schools(id, name, city, state, country) VALUES (2, 'Colegio Río Claro', 'Monterrey', 'NL', "
           "'Mexico')");
    db.Run("INSERT INTO schools(id, name, city, state, country) VALUES (3, 'Harbor View Academy', 'Portland', 'OR', "
           "'United States')");
    const char* types[][2] = {{"Classroom", "Salón de clases"}, {"Homeschool", "Educación en casa"}, {"Club", "Club"}};
    for (int i = 0; i < 3; ++i) {
        db.Run("INSERT INTO class_types(id, name, name_es, created_at) VALUES (?, ?, ?, ?)", i + 1, types[i][0],
               types[i][1], now);
    }
    // These pictures are stored under fixed names, game_1.png to game_17.png, while the other
    // pictures are known by whatever name Store returns.
    for (int id = 1; id <= 17; ++id) media.StoreNamed("game_" + std::to_string(id) + ".png", MakePicture(std::to_string(id)));

    // Accounts.
    auto avatar = [&](int n) { return media.Store(MakeAvatar(n)); };
    // teacher2 and principal are optional and looked up with find; the four accounts fetched with
    // at() must be configured, or it throws.
    const auto second = config.seedAccounts.find("teacher2");
    std::vector<const Account*> accounts = {&config.seedAccounts.at("teacher"), &config.seedAccounts.at("parent"),
                                            &config.seedAccounts.at("student"), &config.seedAccounts.at("student2"),
                                            &config.guest};
    if (second != config.seedAccounts.end()) accounts.push_back(&second->second);
    const auto principal = config.seedAccounts.find("principal");
    if (principal != config.seedAccounts.end()) accounts.push_back(&principal->second);
    // The hashes are matched to accounts by position from here on: 0 to 4 are the fixed accounts
    // in the order listed above, then teacher2 if configured, then the principal. Reordering the
    // list means changing the indexes below.
    const std::vector<std::string> hashes = HashPasswords(accounts);
    r.teacherId = AddUser(db, 0, *accounts[0], hashes[0], "teacher", "Ana", "Rivera", 0, 1, avatar(1), now);
    r.parentId = AddUser(db, 0, *accounts[1], hashes[1], "parent", "Chidi", "Okafor", 0, 0, avatar(2), now);
    r.studentId = AddUser(db, 0, *accounts[2], hashes[2], "student", "Mika", "Okafor", 7, 1, avatar(3), now);
    r.student2Id = AddUser(db, 0, *accounts[3], hashes[3], "student", "Leo", "Santos", 0, 1, "", now);
    // The guest takes the fixed id kGuestUserId. The four accounts before it received 1 to 4 from
    // the empty table, so that constant must lie outside this range.
    r.guestId = AddUser(db, kGuestUserId, *accounts[4], hashes[4], "student", "Guest", "", 0, 0, "", now);
    db.Run("INSERT INTO parent_children(parent_id, student_id) VALUES (?, ?)", r.parentId, r.studentId);
    db.Run("UPDATE users SET virtual_dollars = 25, pages_read = 12 WHERE id = ?", r.studentId);

    // Class rooms.
    const char* classNames[][2] = {{"Room 4 Readers", "Reading and spelling"}, {"Math Explorers", "Numbers club"}};
    // Class i uses class type i + 1, so the types must have been inserted before.
    for (int i = 0; i < 2; ++i) {
        db.Run("INSERT INTO classes(owner_id, name, description, type_id, icon, school_id, created_at, updated_at) "
               "VALUES (?, ?, ?, ?, ?, 1, ?, ?)",
               r.teacherId, classNames[i][0], classNames[i][1], i + 1, media.Store(MakePicture(i == 0 ? "book" : "3+4")),
               now, now);
        r.classIds.push_back(db.LastInsertId());
    }
    // The first class room holds both students and the second only the first, which gives one
    // student two classes and the other a single one from this teacher.
    db.Run("INSERT INTO class_students(class_id, student_id) VALUES (?, ?)", r.classIds[0], r.studentId);
    db.Run("INSERT INTO class_students(class_id, student_id) VALUES (?, ?)", r.classIds[0], r.student2Id);
    db.Run("INSERT INTO class_students(class_id, student_id) VALUES (?, ?)", r.classIds[1], r.studentId);
    // A second teacher of the same school, with a class room of its own.
    if (second != config.seedAccounts.end()) {
        // Index 5 is right because teacher2 is pushed directly after the five fixed accounts,
        // whether or not a principal follows.
        r.teacher2Id = AddUser(db, 0, second->second, hashes[5], "teacher", "Sam", "Okoro", 0, 1,
                               avatar(6), now);
        db.Run("INSERT INTO classes(owner_id, name, description, type_id, icon, school_id, created_at, updated_at) "
               "VALUES (?, 'Art Corner', 'Drawing and colours', 3, '', 1, ?, ?)",
               r.teacher2Id, now, now);
        r.teacher2ClassId = db.LastInsertId();
        db.Run("INSERT INTO class_students(class_id, student_id) VALUES (?, ?)", r.teacher2ClassId, r.student2Id);
    }
    // The principal of the first school, added last so that the other accounts keep their ids.
    if (principal != config.seedAccounts.end()) {
        // The principal is pushed last when configured, so back() fits with and without a second
        // teacher, where a fixed index would not.
        r.principalId = AddUser(db, 0, principal->second, hashes.back(), "principal", "Grace", "Adeyemi", 0, 1,
                                avatar(7), now);
    }

    // Graphics bank.
    const char* categories[][3] = {{"Animals", "Animales", "cat,dog,fish"}, {"Food", "Comida", "apple,bread,milk"},
                                   {"Shapes", "Figuras", "circle,square,star"}};
    const char* categoryIcons[] = {"cat", "apple", "star"};
    for (int c = 0; c < 3; ++c) {
        db.Run("INSERT INTO graphics_categories(name, name_es, icon, created_at) VALUES (?, ?, ?, ?)", categories[c][0],
               categories[c][1], media.Store(MakePicture(categoryIcons[c])), now);
        int64_t categoryId = db.LastInsertId();
        std::string names = categories[c][2];
        size_t start = 0;
        int n = 0;
        // Cuts the list at its commas. In "cat,dog,fish" the last name has no comma after it, so
        // the end of the text stands in for one; start then moves to 13, past the 12 characters,
        // and the loop ends.
        while (start < names.size()) {
            size_t comma = names.find(',', start);
            if (comma == std::string::npos) comma = names.size();
            db.Run("INSERT INTO graphics(category_id, user_id, name, image, created_at) VALUES (?, 0, ?, ?, ?)",
                   categoryId, names.substr(start, comma - start),
                   media.Store(MakePicture(names.substr(start, comma - start))), now);
            start = comma + 1;
            ++n;
        }
    }

    // Resources: three or more per game, English and Spanish, some with pictures and sounds.
    int count = 0;
    const int* games = PlayableGameIds(&count);
    // Runs on across games, so question count, grade, subject, pitch and views keep changing from
    // one resource to the next instead of starting over for each game.
    int serial = 0;
    for (int k = 0; k < count; ++k) {
        int game = games[k];
        auto info = GameById(game);
        std::vector<int64_t> fixedIds;
        // Game 11 gets known ids, one for each of its five resources, so the list and the count
        // below must agree. SQLite continues from the largest id, so resources stored after these
        // get ids from 44564 up.
        if (game == 11) fixedIds = {22169, 22170, 22171, 22172, 44563};
        int resources = game == 11 ? 5 : 3;
        for (int v = 0; v < resources; ++v, ++serial) {
            // Variant 2 is the Spanish one and variant 1 the one without pictures and sounds;
            // variants 3 and 4 of game 11 are English with both.
            bool spanish = v == 2;
            bool withMedia = v != 1;
            // Gives 3 to 12 questions: serial 9 asks for 12 and serial 10 for 3 again.
            // QuestionsFor lowers this to at most 4 for game 14 and sets its own number for game
            // 16.
            int questionCount = 3 + (serial % 10);
            std::string title = std::string(spanish ? "Juego " : "Play ") + info->displayName + " " +
                                std::to_string(v + 1);
            std::string description = spanish ? "Responde cada pregunta" : "Answer every question";
            const std::vector<SeedQuestion> questions = QuestionsFor(game, spanish, v, questionCount);
            // The cover shows what the first question is about.
            std::string image =
                withMedia ? media.Store(MakePicture(questions.empty() ? "star" : PictureSubject(questions.front()))) : "";
            std::string sound = withMedia ? media.Store(MakeWav(440.0 + 20 * serial, 0.15)) : "";
            // Grades 7 to 11 are the ids of Grade 1 to Grade 5. The subject uses the same
            // remainder, so grade and subject move together: serial 7 gives grade 9 and subject 3.
            int64_t grade = 7 + (serial % 5);
            // Status 4 with deleted left at 0 makes these resources published, so the insert
            // trigger of the schema counts them in resource_tallies.
            db.Run(
                "INSERT INTO resources(id, owner_id, title, description, game, language, grade_id, subject_id, type, "
                "status, image, sound, views, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '5', 4, ?, ?, ?, "
                "?, ?)",
                fixedIds.empty() ? std::nullopt : std::optional<int64_t>(fixedIds[v]), r.teacherId, title, description, game, spanish ? 2 : 1,
                grade, 1 + serial % 5, image, sound, serial % 7, now, now);
            // Has to be read before the questions are inserted, since each of those replaces the
            // last id.
            int64_t resourceId = db.LastInsertId();
            r.resourcesByGame[game].push_back(resourceId);
            int order = 0;
            for (const auto& q : questions) {
                // Only questions at even positions of a resource with media get a picture and a
                // sound, and of their answers only the first gets an icon, so each resource with
                // media also has plain questions.
                bool qMedia = withMedia && order % 2 == 0;
                db.Run("INSERT INTO questions(resource_id, title, description, ord, image, sound, created_at, "
                       "updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                       resourceId, q.title, q.description, order,
                       qMedia ? media.Store(MakePicture(PictureSubject(q))) : std::string(),
                       qMedia ? media.Store(MakeWav(330.0 + 10 * order, 0.1)) : std::string(), now, now);
                int64_t questionId = db.LastInsertId();
                int answerOrder = 0;
                for (const auto& a : q.answers) {
                    db.Run("INSERT INTO answers(question_id, text, icon, is_correct, ord, created_at) VALUES (?, ?, ?, ?, "
                           "?, ?)",
                           questionId, a.text,
                           qMedia && answerOrder == 0 ? media.Store(MakePicture(a.text)) : std::string(),
                           a.correct ? 1 : 0, answerOrder, now);
                    ++answerOrder;
                }
                ++order;
            }
        }
    }

    // Scores, reflections and high fives on some resources.
    int64_t quiz = r.resourcesByGame[3][0];
    // Games 2 and 3 must be among the playable ones: for a game without resources the list would
    // be empty and have no first element.
    int64_t noosle = r.resourcesByGame[2][0];
    // The first student scores twice and the second once. Each score is out of 10 questions, so 80
    // means 8 correct answers.
    for (auto [user, score] : {std::pair{r.studentId, 80}, std::pair{r.student2Id, 60}, std::pair{r.studentId, 90}}) {
        db.Run("INSERT INTO scores(resource_id, user_id, number_of_questions, number_of_correct_answers, score, "
               "created_at) VALUES (?, ?, 10, ?, ?, ?)",
               quiz, user, score / 10, score, now);
    }
    db.Run("INSERT INTO reflections(resource_id, user_id, comment, created_at) VALUES (?, ?, ?, ?)", quiz, r.studentId,
           "I liked the addition questions.", now);
    db.Run("INSERT INTO reflections(resource_id, user_id, comment, created_at) VALUES (?, ?, ?, ?)", noosle,
           r.student2Id, "Me gustaron las palabras.", now);
    db.Run("INSERT INTO high_fives(user_id, resource_id) VALUES (?, ?)", r.studentId, quiz);

    // Open assignments for the student, and a spark task for the first class room.
    for (int64_t resource : {quiz, noosle}) {
        // Title and game are copied into the assignment, so a later change to the resource does
        // not alter them there.
        auto title = db.QueryText("SELECT title FROM resources WHERE id = ?", resource).value_or("");
        auto game = db.QueryInt("SELECT game FROM resources WHERE id = ?", resource).value_or(0);
        db.Run("INSERT INTO assignments(assigner_id, class_id, resource_id, is_spark, game, title, message, due_date, "
               "created_at) VALUES (?, ?, ?, 0, ?, ?, 'Please finish this week', '2030/06/30', ?)",
               r.teacherId, r.classIds[0], resource, game, title, now);
        // Only the first student is assigned, although the class has two. The assignment's id is
        // read as an argument, before this insert replaces it.
        db.Run("INSERT INTO assignment_students(assignment_id, student_id) VALUES (?, ?)", db.LastInsertId(),
               r.studentId);
        r.assignedResourceIds.push_back(resource);
    }
    // A spark task names no resource, so resource_id keeps its default of 0; the game it asks for
    // is in the row itself.
    db.Run("INSERT INTO assignments(assigner_id, class_id, is_spark, assignment_type, game, title, message, due_date, "
           "created_at) VALUES (?, ?, 1, 15, 15, 'Make a spelling game', 'Use five animal words', '2030/07/15', ?)",
           r.teacherId, r.classIds[0], now);
    // Kept in the report because the loop below needs it twice, and its first insert changes the
    // last id.
    r.sparkAssignmentId = db.LastInsertId();
    for (int64_t student : {r.studentId, r.student2Id}) {
        db.Run("INSERT INTO assignment_students(assignment_id, student_id) VALUES (?, ?)", r.sparkAssignmentId, student);
    }
    transaction.Commit();
    // Copied only after the commit, so the caller does not receive ids of rows that were not
    // stored. A null report is allowed and skips this.
    if (report != nullptr) *report = r;
    return true;
}

}  // namespace zeltor::service
