-- The household database. Every table of the program; opening an older file adds what it lacks.
CREATE TABLE IF NOT EXISTS Person (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Seq INTEGER,
  LegalName TEXT
);
CREATE TABLE IF NOT EXISTS LUStates (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT
);
