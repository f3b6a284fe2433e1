# Draws every picture, sheet and font and synthesises every sound into the resource folder
# at build time. Each family is its own command so that ninja runs them in parallel; a
# stamp per family keeps a rebuild without changes from drawing anything.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo cairo-ft freetype2)
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
find_program(IA_LAME lame REQUIRED)

add_executable(ia_artgen
  artgen/Main.cpp
  artgen/Draw.cpp
  artgen/FastPng.cpp
  artgen/SheetWriter.cpp
  artgen/InsectPainter.cpp
  artgen/InsectArt.cpp
  artgen/SkillSymbols.cpp
  artgen/Icons.cpp
  artgen/Props.cpp
  artgen/BattleArt.cpp
  artgen/ObjectArt.cpp
  artgen/FloorArt.cpp
  artgen/EffectArt.cpp
  artgen/MenuArt.cpp
  artgen/UiArt.cpp
  artgen/BonusScreensArt.cpp
  artgen/MapArt.cpp
  artgen/FontArt.cpp
  artgen/RosterShopArt.cpp)
target_link_libraries(ia_artgen PRIVATE PkgConfig::CAIRO PkgConfig::LIBPNG ia_warnings)

add_executable(ia_soundgen soundgen/SoundGen.cpp soundgen/Synth.cpp)
target_link_libraries(ia_soundgen PRIVATE ia_warnings)

set(IA_ART_STAMPS "${CMAKE_CURRENT_BINARY_DIR}/stamps")
set(ia_generated_stamps)
foreach(family battle objects insects effects menu ui bonus fonts rostershop)
  set(stamp "${IA_ART_STAMPS}/${family}.stamp")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ia_artgen ${family} ${IA_RESOURCE_SEARCH_DIR}
    # Ninja makes the folders of a command's outputs by itself; the Makefile generators do not.
    COMMAND ${CMAKE_COMMAND} -E make_directory ${IA_ART_STAMPS}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ia_artgen
    COMMENT "Drawing ${family} art"
    VERBATIM)
  list(APPEND ia_generated_stamps ${stamp})
endforeach()

# Sounds: the synthesiser writes WAV files, lame encodes each one (in parallel).
set(IA_SOUND_WAV_DIR "${CMAKE_CURRENT_BINARY_DIR}/wav")
set(ia_sounds button gotGold collision gotItem gameover gamewin upgrade main)
set(ia_wavs)
foreach(sound ${ia_sounds})
  list(APPEND ia_wavs "${IA_SOUND_WAV_DIR}/${sound}.wav")
endforeach()
add_custom_command(OUTPUT ${ia_wavs}
  COMMAND ia_soundgen ${IA_SOUND_WAV_DIR}
  DEPENDS ia_soundgen
  COMMENT "Synthesising sounds"
  VERBATIM)
foreach(sound ${ia_sounds})
  set(mp3 "${IA_RESOURCE_SEARCH_DIR}/music/${sound}.mp3")
  add_custom_command(OUTPUT ${mp3}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${IA_RESOURCE_SEARCH_DIR}/music
    COMMAND ${IA_LAME} --quiet -b 128 ${IA_SOUND_WAV_DIR}/${sound}.wav ${mp3}
    DEPENDS ${IA_SOUND_WAV_DIR}/${sound}.wav
    COMMENT "Encoding ${sound}.mp3"
    VERBATIM)
  list(APPEND ia_generated_stamps ${mp3})
endforeach()

add_custom_target(generated_resources ALL DEPENDS ${ia_generated_stamps})

# Review pages of every generated picture and frame (not part of the normal build).
add_executable(ia_contact_sheet contact/ContactSheet.cpp)
target_link_libraries(ia_contact_sheet PRIVATE PkgConfig::CAIRO pugixml::pugixml ia_warnings)
set_target_properties(ia_contact_sheet PROPERTIES EXCLUDE_FROM_ALL ON)
add_custom_target(contact_sheet
  COMMAND ia_contact_sheet ${IA_RESOURCE_SEARCH_DIR} ${CMAKE_BINARY_DIR}/contact
  DEPENDS ia_contact_sheet generated_resources
  COMMENT "Drawing the contact sheet into ${CMAKE_BINARY_DIR}/contact"
  VERBATIM)
