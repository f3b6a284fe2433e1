# Builds the seed database db.db from its SQL text into the build's resource folder. The
# file is rebuilt only when the SQL changes; it is written under a temporary name first so
# that a failed build never leaves a half database behind.
find_program(IA_SQLITE3 sqlite3 REQUIRED)
set(IA_SEED_SQL ${CMAKE_CURRENT_SOURCE_DIR}/seed/db.sql)
set(IA_SEED_DB ${IA_RESOURCE_SEARCH_DIR}/db.db)
add_custom_command(
  OUTPUT ${IA_SEED_DB}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${IA_RESOURCE_SEARCH_DIR}
  COMMAND ${CMAKE_COMMAND} -E remove -f ${IA_SEED_DB}.tmp
  COMMAND ${IA_SQLITE3} -bail ${IA_SEED_DB}.tmp ".read ${IA_SEED_SQL}"
  COMMAND ${CMAKE_COMMAND} -E rename ${IA_SEED_DB}.tmp ${IA_SEED_DB}
  DEPENDS ${IA_SEED_SQL}
  COMMENT "Building the seed database db.db"
  VERBATIM)
add_custom_target(seed_database ALL DEPENDS ${IA_SEED_DB})
