# Lays out the installation beside the executable: the help pages and the default "SplashDef.txt" (the
# template is made by the build). A new household is laid out from these at its first start; nothing of
# a household is ever kept here.
file(REMOVE_RECURSE ${INSTALL_DIR}/HelpFiles)
file(COPY ${SOURCE_DIR}/resources/HelpFiles/ DESTINATION ${INSTALL_DIR}/HelpFiles)
file(COPY_FILE ${SOURCE_DIR}/resources/SplashDef.txt ${INSTALL_DIR}/SplashDef.txt ONLY_IF_DIFFERENT)
