# cmake -DKEY=public.xml -DOUT=file.cpp -P embed_key.cmake
# Writes the source that defines BuiltInPublicKey. Without a KEY it gives the empty text.

set(xml "")
if(KEY)
    file(READ ${KEY} text)
    string(REGEX REPLACE "[ \t\r\n]" "" text "${text}")
    if(text MATCHES "<(D|P|Q|DP|DQ|InverseQ)>")
        message(FATAL_ERROR "${KEY} is a private key; the client gets public.xml")
    endif()
    foreach(element Modulus Exponent)
        if(NOT text MATCHES "<${element}>[A-Za-z0-9+/=]+</${element}>")
            message(FATAL_ERROR "${KEY} is not an RSA key in XML form: it has no ${element}")
        endif()
        string(APPEND xml "${CMAKE_MATCH_0}")
    endforeach()
    set(xml "<RSAKeyValue>${xml}</RSAKeyValue>")
endif()

file(WRITE ${OUT} "#include \"app/built_in_key.h\"

std::string_view pyrrin::BuiltInPublicKey() {
    return \"${xml}\";
}
")
