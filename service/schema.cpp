/*
 * Sets up the SQLite store: tables, indexes, and the triggers that keep a running count of
 * published resources. CreateSchema runs two scripts in turn, first the definitions and then a
 * recount of the tallies from the resources themselves. From then on the triggers adjust the
 * tallies with each insert, delete or relevant update of a resource, in the same transaction as
 * the change. A resource counts as published when its status is 4 and deleted is 0, and that
 * condition is repeated in all three triggers and in the recount, so it has to be changed in all
 * of them together.
 */
#include "service/schema.h"

#include "service/database.h"

namespace zeltor::service {

namespace {

constexpr const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS schools (
  id INTEGER PRIMARY KEY, name TEXT NOT NULL, city TEXT NOT NULL DEFAULT '',
  state TEXT NOT NULL DEFAULT '', country TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS users (
  id INTEGER PRIMARY KEY, username TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL,
  grp TEXT NOT NULL, first_name TEXT NOT NULL DEFAULT '', last_name TEXT NOT NULL DEFAULT '',
  email TEXT NOT NULL DEFAULT '', avatar TEXT NOT NULL DEFAULT '', grade_id INTEGER NOT NULL DEFAULT 0,
  birth_year INTEGER NOT NULL DEFAULT 0, birth_day TEXT NOT NULL DEFAULT '',
  language TEXT NOT NULL DEFAULT 'en', school_id INTEGER NOT NULL DEFAULT 0,
  salutation INTEGER NOT NULL DEFAULT 0, gender INTEGER NOT NULL DEFAULT 0,
  mode_message INTEGER NOT NULL DEFAULT 0, level INTEGER NOT NULL DEFAULT 0,
  media_consent INTEGER NOT NULL DEFAULT 1, virtual_dollars INTEGER NOT NULL DEFAULT 0,
  pages_read INTEGER NOT NULL DEFAULT 0, created_at TEXT NOT NULL, updated_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS tokens (
  token_hash TEXT PRIMARY KEY, kind TEXT NOT NULL, user_id INTEGER NOT NULL REFERENCES users(id),
  expires_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens(expires_at);
CREATE TABLE IF NOT EXISTS parent_children (
  parent_id INTEGER NOT NULL REFERENCES users(id), student_id INTEGER NOT NULL REFERENCES users(id),
  PRIMARY KEY (parent_id, student_id));
CREATE TABLE IF NOT EXISTS class_types (
  id INTEGER PRIMARY KEY, name TEXT NOT NULL, name_es TEXT NOT NULL, created_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS classes (
  id INTEGER PRIMARY KEY, owner_id INTEGER NOT NULL REFERENCES users(id), name TEXT NOT NULL,
  description TEXT NOT NULL DEFAULT '', type_id INTEGER NOT NULL REFERENCES class_types(id),
  icon TEXT NOT NULL DEFAULT '', school_id INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL, updated_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS class_students (
  class_id INTEGER NOT NULL REFERENCES classes(id), student_id INTEGER NOT NULL REFERENCES users(id),
  PRIMARY KEY (class_id, student_id));
CREATE TABLE IF NOT EXISTS grades (
  id INTEGER PRIMARY KEY, name TEXT NOT NULL, label TEXT NOT NULL, name_es TEXT NOT NULL,
  ord INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS subjects (id INTEGER PRIMARY KEY, name TEXT NOT NULL, name_es TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS grade_subjects (
  id INTEGER PRIMARY KEY, grade_id INTEGER NOT NULL REFERENCES grades(id),
  subject_id INTEGER NOT NULL REFERENCES subjects(id));
CREATE TABLE IF NOT EXISTS media (
  name TEXT PRIMARY KEY, content_type TEXT NOT NULL, size INTEGER NOT NULL, data BLOB);
CREATE TABLE IF NOT EXISTS resources (
  id INTEGER PRIMARY KEY, owner_id INTEGER NOT NULL REFERENCES users(id), title TEXT NOT NULL,
  description TEXT NOT NULL DEFAULT '', game INTEGER NOT NULL, language INTEGER NOT NULL DEFAULT 1,
  grade_id INTEGER NOT NULL DEFAULT 0, subject_id INTEGER NOT NULL DEFAULT 0,
  type TEXT NOT NULL DEFAULT '5', status INTEGER NOT NULL DEFAULT 1,
  image TEXT NOT NULL DEFAULT '', sound TEXT NOT NULL DEFAULT '', views INTEGER NOT NULL DEFAULT 0,
  deleted INTEGER NOT NULL DEFAULT 0, created_at TEXT NOT NULL, updated_at TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS resources_by_game ON resources(game, status, language);
-- The resource list: a game's published resources in a language (and grade), every game's
-- in a language, newest first, and a teacher's own. A page reads only its own rows.
CREATE INDEX IF NOT EXISTS resources_listed ON resources(game, language, status, deleted, id);
CREATE INDEX IF NOT EXISTS resources_listed_by_grade ON resources(game, language, status, deleted, grade_id, id);
CREATE INDEX IF NOT EXISTS resources_listed_by_language ON resources(language, status, deleted, id);
CREATE INDEX IF NOT EXISTS resources_by_owner ON resources(owner_id, id) WHERE deleted = 0;
-- How many published resources each game has in each language and grade, kept by the
-- triggers below (and worked out again at every start): the list's count without reading
-- the resources.
CREATE TABLE IF NOT EXISTS resource_tallies (
  game INTEGER NOT NULL, language INTEGER NOT NULL, grade_id INTEGER NOT NULL, n INTEGER NOT NULL,
  PRIMARY KEY (game, language, grade_id));
CREATE TRIGGER IF NOT EXISTS resource_tallies_insert AFTER INSERT ON resources
WHEN NEW.status = 4 AND NEW.deleted = 0 BEGIN
  INSERT INTO resource_tallies(game, language, grade_id, n) VALUES (NEW.game, NEW.language, NEW.grade_id, 1)
    ON CONFLICT(game, language, grade_id) DO UPDATE SET n = n + 1;
END;
CREATE TRIGGER IF NOT EXISTS resource_tallies_delete AFTER DELETE ON resources
WHEN OLD.status = 4 AND OLD.deleted = 0 BEGIN
  UPDATE resource_tallies SET n = n - 1 WHERE game = OLD.game AND language = OLD.language AND grade_id = OLD.grade_id;
END;
CREATE TRIGGER IF NOT EXISTS resource_tallies_update AFTER UPDATE OF game, language, grade_id, status, deleted
ON resources BEGIN
  UPDATE resource_tallies SET n = n - 1 WHERE OLD.status = 4 AND OLD.deleted = 0 AND game = OLD.game AND
    language = OLD.language AND grade_id = OLD.grade_id;
  INSERT INTO resource_tallies(game, language, grade_id, n) SELECT NEW.game, NEW.language, NEW.grade_id, 1
    WHERE NEW.status = 4 AND NEW.deleted = 0
    ON CONFLICT(game, language, grade_id) DO UPDATE SET n = n + 1;
END;
CREATE TABLE IF NOT EXISTS questions (
  id INTEGER PRIMARY KEY, resource_id INTEGER NOT NULL REFERENCES resources(id), title TEXT NOT NULL,
  description TEXT NOT NULL DEFAULT '', type TEXT NOT NULL DEFAULT 'data',
  answer_type TEXT NOT NULL DEFAULT 'single', difficulty_level TEXT NOT NULL DEFAULT 'easy',
  correct_message TEXT NOT NULL DEFAULT 'correct', incorrect_message TEXT NOT NULL DEFAULT 'incorrect',
  ord INTEGER NOT NULL DEFAULT 0, image TEXT NOT NULL DEFAULT '', sound TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL, updated_at TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS questions_by_resource ON questions(resource_id, ord);
CREATE TABLE IF NOT EXISTS answers (
  id INTEGER PRIMARY KEY, question_id INTEGER NOT NULL REFERENCES questions(id), text TEXT NOT NULL,
  icon TEXT NOT NULL DEFAULT '', sound TEXT NOT NULL DEFAULT '', is_correct INTEGER NOT NULL,
  ord INTEGER NOT NULL DEFAULT 0, created_at TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS answers_by_question ON answers(question_id, ord);
CREATE TABLE IF NOT EXISTS high_fives (
  user_id INTEGER NOT NULL REFERENCES users(id), resource_id INTEGER NOT NULL REFERENCES resources(id),
  PRIMARY KEY (user_id, resource_id));
CREATE INDEX IF NOT EXISTS high_fives_by_resource ON high_fives(resource_id);
CREATE TABLE IF NOT EXISTS scores (
  id INTEGER PRIMARY KEY, resource_id INTEGER NOT NULL REFERENCES resources(id),
  user_id INTEGER NOT NULL REFERENCES users(id), number_of_questions INTEGER NOT NULL,
  number_of_correct_answers INTEGER NOT NULL, score INTEGER NOT NULL, created_at TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS scores_by_resource ON scores(resource_id);
CREATE TABLE IF NOT EXISTS reflections (
  id INTEGER PRIMARY KEY, resource_id INTEGER NOT NULL REFERENCES resources(id),
  user_id INTEGER NOT NULL REFERENCES users(id), comment TEXT NOT NULL, score INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS reflections_by_resource ON reflections(resource_id);
CREATE TABLE IF NOT EXISTS assignments (
  id INTEGER PRIMARY KEY, assigner_id INTEGER NOT NULL REFERENCES users(id), class_id INTEGER NOT NULL DEFAULT 0,
  resource_id INTEGER NOT NULL DEFAULT 0, is_spark INTEGER NOT NULL, assignment_type INTEGER NOT NULL DEFAULT 0,
  game INTEGER NOT NULL DEFAULT 0,
  title TEXT NOT NULL DEFAULT '', message TEXT NOT NULL DEFAULT '', due_date TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS assignments_by_resource ON assignments(resource_id);
CREATE TABLE IF NOT EXISTS assignment_students (
  assignment_id INTEGER NOT NULL REFERENCES assignments(id), student_id INTEGER NOT NULL REFERENCES users(id),
  completed INTEGER NOT NULL DEFAULT 0, completed_date TEXT NOT NULL DEFAULT '', score INTEGER NOT NULL DEFAULT 0,
  answer_resource_id INTEGER NOT NULL DEFAULT 0, reflection TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (assignment_id, student_id));
CREATE INDEX IF NOT EXISTS assignment_students_by_answer ON assignment_students(answer_resource_id);
CREATE TABLE IF NOT EXISTS approvals (
  id INTEGER PRIMARY KEY, resource_id INTEGER NOT NULL REFERENCES resources(id),
  approver_id INTEGER NOT NULL REFERENCES users(id), status INTEGER NOT NULL DEFAULT 2,
  message TEXT NOT NULL DEFAULT '', created_at TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS approvals_by_resource ON approvals(resource_id, approver_id);
CREATE TABLE IF NOT EXISTS graphics_categories (
  id INTEGER PRIMARY KEY, name TEXT NOT NULL, name_es TEXT NOT NULL, icon TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS graphics (
  id INTEGER PRIMARY KEY, category_id INTEGER NOT NULL REFERENCES graphics_categories(id),
  user_id INTEGER NOT NULL DEFAULT 0, name TEXT NOT NULL, image TEXT NOT NULL, created_at TEXT NOT NULL);
)SQL";

// A store written before the tallies were kept, or changed by hand, starts with them right.
constexpr const char* kRecountTallies = R"SQL(
BEGIN IMMEDIATE;
DELETE FROM resource_tallies;
INSERT INTO resource_tallies(game, language, grade_id, n)
  SELECT game, language, grade_id, count(*) FROM resources WHERE status = 4 AND deleted = 0
  GROUP BY game, language, grade_id;
COMMIT;
)SQL";

}  // namespace

// Call this before anything else uses the store, and with no transaction open on the connection:
// the recount script begins its own, and SQLite refuses a BEGIN inside another transaction. The
// two steps cannot be swapped, because the recount reads resources and writes resource_tallies,
// which a new store gets only from the first script. On a new store the recount finds no resources
// and leaves the tallies empty; rows inserted later are counted by the triggers.
void CreateSchema(Database& db) {
    // Each statement says IF NOT EXISTS, so on an existing store this adds what is missing and
    // leaves the rest alone. That also means an edited definition has no effect where the table,
    // index or trigger already exists: a new column in a CREATE TABLE appears only in new stores,
    // and an existing one needs an ALTER TABLE, just as a changed trigger must be dropped first.
    // New indexes and triggers under new names do reach existing stores at the next start.
    db.Exec(kSchema);
    // Deletes all tallies and counts again in one transaction, so other connections see either the
    // old counts or the new ones, not an empty table. BEGIN IMMEDIATE takes the write lock at
    // once, which keeps another writer from changing resources between the delete and the count.
    // Two published resources of game 3 in language 1 and grade 7 become one row with n = 2.
    // Combinations whose count the triggers had brought down to 0 lose their row here, so a reader
    // must take a missing row as 0. The cost grows with the number of resources at each start.
    db.Exec(kRecountTallies);
}

}  // namespace zeltor::service
