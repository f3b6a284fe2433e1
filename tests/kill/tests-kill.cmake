# The kill test: the optimised game program killed at random moments of a battle's win and of
# a purchase. Not in the sanitizer build, whose slower runs and exit reports are not what a
# player runs. CI runs a short series; scripts/kill-test runs the long one.
if(NOT IA_SANITIZE AND TARGET insect-arena)
  find_package(Python3 COMPONENTS Interpreter)
  if(Python3_FOUND)
    add_test(NAME KillTest.WinsAndPurchasesLandWholeOrNotAtAll
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/kill_test.py
                     --host $<TARGET_FILE:insect-arena> --resources ${IA_RESOURCE_DIR} --kills 40)
    set_tests_properties(KillTest.WinsAndPurchasesLandWholeOrNotAtAll PROPERTIES LABELS kill TIMEOUT 300)
  endif()
endif()
