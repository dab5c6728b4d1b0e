# Lays out the program folder beside the executable. Never overwrites the household's own files:
# "Kinvault.mdb" and "SplashDef.txt" are copied only when they do not exist yet.
file(MAKE_DIRECTORY ${PROGRAM_DIR}/Attachments)
file(MAKE_DIRECTORY ${PROGRAM_DIR}/HelpFiles)
file(COPY ${SOURCE_DIR}/resources/HelpFiles/ DESTINATION ${PROGRAM_DIR}/HelpFiles)
if(NOT EXISTS ${PROGRAM_DIR}/SplashDef.txt)
  file(COPY ${SOURCE_DIR}/resources/SplashDef.txt DESTINATION ${PROGRAM_DIR})
endif()
if(NOT EXISTS ${PROGRAM_DIR}/Kinvault.mdb)
  file(COPY_FILE ${PROGRAM_DIR}/Kinvault_Empty.mdb ${PROGRAM_DIR}/Kinvault.mdb)
endif()
